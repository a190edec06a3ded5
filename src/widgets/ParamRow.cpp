/*
 * Turns a table row into a control that list owns and deletes; owner merely parents it, so the
 * returned reference lasts no longer than the list's entry.
 */
#include "ParamRow.h"

MarvolenCont& addRowControl (juce::Component& owner, juce::OwnedArray<MarvolenCont>& list, ParameterPort* port,
                             const ParamRow& row)
{
    auto& control = *list.add (new MarvolenCont (port, row.binding));
    owner.addChildComponent (control);
    control.label = row.label;
    control.hideLabel = !row.controlDrawsLabel;
    if (row.look >= 0)
        control.setupControl (row.place.x, row.place.y, row.place.width, row.place.height, row.look);
    return control;
}
