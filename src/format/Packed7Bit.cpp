#include "Packed7Bit.h"

namespace Packed7Bit
{
    size_t packedSize (size_t dataBytes) noexcept
    {
        const size_t tail = dataBytes % groupBytes;
        return dataBytes / groupBytes * groupSeptets + (tail != 0 ? tail + 1 : 0);
    }

    size_t unpackedSize (size_t septets) noexcept
    {
        const size_t tail = septets % groupSeptets;
        return septets / groupSeptets * groupBytes + (tail >= 2 ? tail - 1 : 0);
    }

    namespace
    {
        // Septet k of a group takes the top k bits of byte k-1 and the low 7-k bits of byte k.
        void packGroup (const uint8_t* a, size_t bytes, uint8_t* s) noexcept
        {
            uint8_t carry = 0;
            for (size_t k = 0; k < bytes; ++k)
            {
                s[k] = (uint8_t) ((carry | (a[k] << k)) & 0x7F);
                carry = (uint8_t) (a[k] >> (7 - k));
            }
            s[bytes] = carry;
        }

        // A full group as one 56-bit number: eight 7-bit slices out, or seven bytes back. The
        // same bits as the tail rules below, without the per-byte carries.
        void packFullGroup (const uint8_t* a, uint8_t* s) noexcept
        {
            uint64_t bits = 0;
            for (size_t k = 0; k < groupBytes; ++k)
                bits |= (uint64_t) a[k] << (8 * k);
            for (size_t k = 0; k < groupSeptets; ++k)
                s[k] = (uint8_t) ((bits >> (7 * k)) & 0x7F);
        }

        void unpackFullGroup (const uint8_t* s, uint8_t* a) noexcept
        {
            uint64_t bits = 0;
            for (size_t k = 0; k < groupSeptets; ++k)
                bits |= (uint64_t) s[k] << (7 * k);
            for (size_t k = 0; k < groupBytes; ++k)
                a[k] = (uint8_t) (bits >> (8 * k));
        }

        // Byte k of a group takes septet k shifted down by k and septet k+1 shifted up by 7-k.
        void unpackGroup (const uint8_t* s, size_t bytes, uint8_t* a) noexcept
        {
            for (size_t k = 0; k < bytes; ++k)
                a[k] = (uint8_t) ((s[k] >> k) | (s[k + 1] << (7 - k)));
        }
    } // namespace

    std::optional<size_t> packInto (const uint8_t* data, size_t dataBytes, uint8_t* out, size_t outCapacity) noexcept
    {
        const size_t needed = packedSize (dataBytes);
        if (outCapacity < needed || (dataBytes > 0 && (data == nullptr || out == nullptr)))
            return std::nullopt;

        size_t in = 0, written = 0;
        for (; in + groupBytes <= dataBytes; in += groupBytes, written += groupSeptets)
            packFullGroup (data + in, out + written);

        if (const size_t tail = dataBytes - in; tail != 0)
            packGroup (data + in, tail, out + written);
        return needed;
    }

    std::optional<size_t> unpackInto (const uint8_t* septets, size_t septetCount, uint8_t* out,
                                      size_t outCapacity) noexcept
    {
        const size_t needed = unpackedSize (septetCount);
        if (outCapacity < needed || (septetCount > 0 && (septets == nullptr || (needed > 0 && out == nullptr))))
            return std::nullopt;

        size_t in = 0, written = 0;
        for (; in + groupSeptets <= septetCount; in += groupSeptets, written += groupBytes)
            unpackFullGroup (septets + in, out + written);

        if (const size_t tail = septetCount - in; tail >= 2)
            unpackGroup (septets + in, tail - 1, out + written);
        return needed;
    }

    std::vector<uint8_t> pack (const uint8_t* data, size_t dataBytes)
    {
        std::vector<uint8_t> out (packedSize (dataBytes));
        if (!packInto (data, dataBytes, out.data(), out.size()))
            out.clear();
        return out;
    }

    std::vector<uint8_t> unpack (const uint8_t* septets, size_t septetCount)
    {
        std::vector<uint8_t> out (unpackedSize (septetCount));
        if (!unpackInto (septets, septetCount, out.data(), out.size()))
            out.clear();
        return out;
    }
} // namespace Packed7Bit
