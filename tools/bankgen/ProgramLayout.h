#pragma once

#include <cstddef>

namespace bankgen
{

    // Byte positions of a program record that the program reads; the builder and the checks
    // share them so that they cannot drift apart.
    namespace ProgramLayout
    {
        constexpr std::size_t marker = 20; // "Qor"
        constexpr std::size_t header = 23; // 4, 9, "Qor", 3, 3 in every factory program
        constexpr std::size_t category = 30;
        constexpr std::size_t variant = 31; // second category byte: picks the icon variant
        constexpr std::size_t layerCount = 60;
        constexpr std::size_t level = 80;
        constexpr std::size_t pan = 83;
        constexpr std::size_t insertOut = 108;
        constexpr std::size_t insertChain = 109; // 16 bits
        constexpr std::size_t aux1 = 111;        // level bits 0-6, out bit 7
        constexpr std::size_t aux2 = 112;
        constexpr std::size_t aux1Chain = 121; // 16 bits
        constexpr std::size_t aux2Chain = 133; // 16 bits
        constexpr std::size_t organMark = 157;
        constexpr std::size_t firstLayer = 249;
        constexpr std::size_t layerBytes = 318;
        constexpr int maxLayers = 32;
        constexpr int categories = 11;
        constexpr char organMarkCharacter = 'x';
        constexpr const char* layerTrailer = "LayerRFU";

        constexpr int controllerListHead = 0x0102;
        constexpr int parameterTableHead = 3;
        constexpr int maxNamedControllers = 33;
        constexpr int maxParameterRows = 45;
        constexpr int maxControllerText = 128;
        constexpr int maxDestination = 12;

        // With all 32 layers the zero byte after the layers is absent.
        constexpr std::size_t vptStart (int layers)
        {
            return layers == maxLayers ? 10425 : firstLayer + 1 + layerBytes * (std::size_t) layers;
        }

        constexpr const unsigned char headerBytes[] = { 4, 9, 'Q', 'o', 'r', 3, 3 };
    } // namespace ProgramLayout

} // namespace bankgen
