#pragma once

class Message_Box;

// The replies of a confirmation box: its OK and CANCEL buttons and the expiry of its timer,
// each with the box and the message id it was made with. A reply may delete the box.
class MSGBListener
{
public:
    virtual ~MSGBListener() = default;
    virtual void messageBoxOk (Message_Box* box, int messageId) = 0;
    virtual void messageBoxCancel (Message_Box* box, int messageId) = 0;
    virtual void messageBoxTimeout (Message_Box* box, int messageId) = 0;
};
