#include "Packed7Bit.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define ZERVA_PACKED7BIT_X86_EXTENSIONS 1
#endif
#elif defined(__aarch64__) && defined(__ARM_NEON)
#include <arm_neon.h>
#endif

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

        // A full group is one 56-bit little-endian number; its septets are that number cut into
        // 7-bit slices, and unpacking joins eight slices back into 56 bits. Both are done here
        // with whole-word shifts and masks, halving the slice width each step (56 -> 2 x 28 ->
        // 4 x 14 -> 8 x 7 and back), so that a group costs a handful of operations instead of
        // one per bit run. The same steps run on two or four groups at a time in vector
        // registers where the machine has them.
        static_assert (__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "groups are read as little-endian words");

        constexpr uint64_t low56 = 0x00FFFFFFFFFFFFFFull;

        struct SpreadStep
        {
            uint64_t keep, move;
            int shift;
        };
        // Packing: the upper half of each lane moves up into the next lane of half the width.
        constexpr SpreadStep spreadSteps[] = { { 0x000000000FFFFFFFull, 0x00FFFFFFF0000000ull, 4 },
                                               { 0x00003FFF00003FFFull, 0x0FFFC0000FFFC000ull, 2 },
                                               { 0x007F007F007F007Full, 0x3F803F803F803F80ull, 1 } };
        // Unpacking: each lane's upper half moves down beside its lower half. The masks keep
        // every bit of the septets (a septet with its top bit set overlaps its neighbour and
        // the two are or-ed together, as the bit stream defines).
        constexpr SpreadStep joinSteps[] = { { 0x00FF00FF00FF00FFull, 0xFF00FF00FF00FF00ull, 1 },
                                             { 0x0000FFFF0000FFFFull, 0xFFFF0000FFFF0000ull, 2 },
                                             { 0x00000000FFFFFFFFull, 0xFFFFFFFF00000000ull, 4 } };

        inline uint64_t spread (uint64_t bits) noexcept
        {
            for (const auto& step : spreadSteps)
                bits = (bits & step.keep) | ((bits & step.move) << step.shift);
            return bits;
        }

        inline uint64_t join (uint64_t bits) noexcept
        {
            for (const auto& step : joinSteps)
                bits = (bits & step.keep) | ((bits & step.move) >> step.shift);
            return bits;
        }

        void packFullGroup (const uint8_t* a, uint8_t* s) noexcept
        {
            uint64_t bits = 0;
            std::memcpy (&bits, a, groupBytes);
            bits = spread (bits);
            std::memcpy (s, &bits, groupSeptets);
        }

        void unpackFullGroup (const uint8_t* s, uint8_t* a) noexcept
        {
            uint64_t bits = 0;
            std::memcpy (&bits, s, groupSeptets);
            bits = join (bits);
            std::memcpy (a, &bits, groupBytes);
        }

        // Byte k of a group takes septet k shifted down by k and septet k+1 shifted up by 7-k.
        void unpackGroup (const uint8_t* s, size_t bytes, uint8_t* a) noexcept
        {
            for (size_t k = 0; k < bytes; ++k)
                a[k] = (uint8_t) ((s[k] >> k) | (s[k + 1] << (7 - k)));
        }

        // Two groups side by side, one per 64-bit lane. SSE2 belongs to every x86-64 machine and
        // NEON to every arm64 one, so neither needs a check at run time. Each call needs a few
        // bytes of slack past the groups it handles (one more input byte to pack, one more
        // output byte to unpack), which the callers leave.
#if defined(__SSE2__)
        constexpr size_t vectorGroups = 2;
        using Lanes = __m128i;

        inline Lanes splat (uint64_t v) noexcept { return _mm_set1_epi64x ((long long) v); }
        template <int shift> inline Lanes spreadStep (Lanes v, uint64_t keep, uint64_t move) noexcept
        {
            return _mm_or_si128 (_mm_and_si128 (v, splat (keep)),
                                 _mm_slli_epi64 (_mm_and_si128 (v, splat (move)), shift));
        }
        template <int shift> inline Lanes joinStep (Lanes v, uint64_t keep, uint64_t move) noexcept
        {
            return _mm_or_si128 (_mm_and_si128 (v, splat (keep)),
                                 _mm_srli_epi64 (_mm_and_si128 (v, splat (move)), shift));
        }
        inline Lanes loadGroups (const uint8_t* a) noexcept
        {
            const auto first = _mm_loadl_epi64 (reinterpret_cast<const __m128i*> (a));
            const auto second = _mm_loadl_epi64 (reinterpret_cast<const __m128i*> (a + groupBytes));
            return _mm_and_si128 (_mm_unpacklo_epi64 (first, second), splat (low56));
        }
        inline Lanes loadSeptets (const uint8_t* s) noexcept
        {
            return _mm_loadu_si128 (reinterpret_cast<const __m128i*> (s));
        }
        inline void storeSeptets (uint8_t* s, Lanes v) noexcept
        {
            _mm_storeu_si128 (reinterpret_cast<__m128i*> (s), v);
        }
        inline void storeGroups (uint8_t* a, Lanes v) noexcept
        {
            _mm_storel_epi64 (reinterpret_cast<__m128i*> (a), v);
            _mm_storel_epi64 (reinterpret_cast<__m128i*> (a + groupBytes), _mm_unpackhi_epi64 (v, v));
        }
#elif defined(__aarch64__) && defined(__ARM_NEON)
        constexpr size_t vectorGroups = 2;
        using Lanes = uint64x2_t;

        inline Lanes splat (uint64_t v) noexcept { return vdupq_n_u64 (v); }
        template <int shift> inline Lanes spreadStep (Lanes v, uint64_t keep, uint64_t move) noexcept
        {
            return vorrq_u64 (vandq_u64 (v, splat (keep)), vshlq_n_u64 (vandq_u64 (v, splat (move)), shift));
        }
        template <int shift> inline Lanes joinStep (Lanes v, uint64_t keep, uint64_t move) noexcept
        {
            return vorrq_u64 (vandq_u64 (v, splat (keep)), vshrq_n_u64 (vandq_u64 (v, splat (move)), shift));
        }
        inline Lanes loadGroups (const uint8_t* a) noexcept
        {
            const auto first = vreinterpret_u64_u8 (vld1_u8 (a));
            const auto second = vreinterpret_u64_u8 (vld1_u8 (a + groupBytes));
            return vandq_u64 (vcombine_u64 (first, second), splat (low56));
        }
        inline Lanes loadSeptets (const uint8_t* s) noexcept { return vreinterpretq_u64_u8 (vld1q_u8 (s)); }
        inline void storeSeptets (uint8_t* s, Lanes v) noexcept { vst1q_u8 (s, vreinterpretq_u8_u64 (v)); }
        inline void storeGroups (uint8_t* a, Lanes v) noexcept
        {
            vst1_u8 (a, vreinterpret_u8_u64 (vget_low_u64 (v)));
            vst1_u8 (a + groupBytes, vreinterpret_u8_u64 (vget_high_u64 (v)));
        }
#else
        constexpr size_t vectorGroups = 0;
#endif

#if ZERVA_PACKED7BIT_X86_EXTENSIONS
        // Four groups at a time where the processor has AVX2, chosen at run time: not every
        // x86-64 machine has it.
        bool hasAvx2() noexcept
        {
            static const bool available = __builtin_cpu_supports ("avx2");
            return available;
        }

        __attribute__ ((target ("avx2"))) inline __m256i splat4 (uint64_t v) noexcept
        {
            return _mm256_set1_epi64x ((long long) v);
        }

        __attribute__ ((target ("avx2"))) size_t packAvx2 (const uint8_t* data, size_t dataBytes, uint8_t* out) noexcept
        {
            constexpr size_t step = 4 * groupBytes;
            // Each 16-byte half holds two groups. The shuffle puts a group's bytes 0-3 and 3-6
            // into the two 32-bit halves of its lane, so that one shift and one mask do the
            // first step (56 -> 2 x 28 bits) of the spread.
            const auto toHalves = _mm256_setr_epi8 (0, 1, 2, 3, 3, 4, 5, 6, 7, 8, 9, 10, 10, 11, 12, 13, 0, 1, 2, 3, 3,
                                                    4, 5, 6, 7, 8, 9, 10, 10, 11, 12, 13);
            const auto halfShifts = _mm256_setr_epi32 (0, 4, 0, 4, 0, 4, 0, 4);
            const auto low28 = _mm256_set1_epi32 (0x0FFFFFFF);
            size_t in = 0;
            // The second half is read from 14 bytes on, 16 bytes long: two bytes of slack.
            for (size_t written = 0; in + step + 2 <= dataBytes; in += step, written += 4 * groupSeptets)
            {
                const auto lo = _mm_loadu_si128 (reinterpret_cast<const __m128i*> (data + in));
                const auto hi = _mm_loadu_si128 (reinterpret_cast<const __m128i*> (data + in + 2 * groupBytes));
                auto v = _mm256_shuffle_epi8 (_mm256_inserti128_si256 (_mm256_castsi128_si256 (lo), hi, 1), toHalves);
                v = _mm256_and_si256 (_mm256_srlv_epi32 (v, halfShifts), low28);
                v = _mm256_or_si256 (_mm256_and_si256 (v, splat4 (spreadSteps[1].keep)),
                                     _mm256_slli_epi64 (_mm256_and_si256 (v, splat4 (spreadSteps[1].move)), 2));
                v = _mm256_or_si256 (_mm256_and_si256 (v, splat4 (spreadSteps[2].keep)),
                                     _mm256_slli_epi64 (_mm256_and_si256 (v, splat4 (spreadSteps[2].move)), 1));
                _mm256_storeu_si256 (reinterpret_cast<__m256i*> (out + written), v);
            }
            return in;
        }

        __attribute__ ((target ("avx2"))) size_t unpackAvx2 (const uint8_t* septets, size_t septetCount, uint8_t* out,
                                                             size_t outBytes) noexcept
        {
            constexpr size_t step = 4 * groupSeptets;
            // Each 16-byte half gives two groups: its lanes' bytes 0-6 close up to bytes 0-13.
            const auto toBytes = _mm256_setr_epi8 (0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, -1, -1, 0, 1, 2, 3, 4,
                                                   5, 6, 8, 9, 10, 11, 12, 13, 14, -1, -1);
            size_t in = 0;
            // Each half is written 16 bytes long: the last two bytes are written again later.
            for (size_t written = 0; in + step <= septetCount && written + 4 * groupBytes + 2 <= outBytes;
                 in += step, written += 4 * groupBytes)
            {
                auto v = _mm256_loadu_si256 (reinterpret_cast<const __m256i*> (septets + in));
                v = _mm256_or_si256 (_mm256_and_si256 (v, splat4 (joinSteps[0].keep)),
                                     _mm256_srli_epi64 (_mm256_and_si256 (v, splat4 (joinSteps[0].move)), 1));
                v = _mm256_or_si256 (_mm256_and_si256 (v, splat4 (joinSteps[1].keep)),
                                     _mm256_srli_epi64 (_mm256_and_si256 (v, splat4 (joinSteps[1].move)), 2));
                v = _mm256_or_si256 (_mm256_and_si256 (v, splat4 (joinSteps[2].keep)),
                                     _mm256_srli_epi64 (_mm256_and_si256 (v, splat4 (joinSteps[2].move)), 4));
                v = _mm256_shuffle_epi8 (v, toBytes);
                _mm_storeu_si128 (reinterpret_cast<__m128i*> (out + written), _mm256_castsi256_si128 (v));
                _mm_storeu_si128 (reinterpret_cast<__m128i*> (out + written + 2 * groupBytes),
                                  _mm256_extracti128_si256 (v, 1));
            }
            return in;
        }

        // Two groups at a time with byte shuffles, where the processor has SSSE3 (nearly every
        // x86-64 machine, but not the first ones, so it is checked at run time).
        //
        // Packing makes each septet in a 16-bit lane: a shuffle puts the two bytes it draws on
        // side by side, and a multiply by a power of two shifts each lane by its own amount. Even
        // septets are made in the low half of their lanes and odd ones in the high half, so that
        // the two results merge with masks instead of further shuffles.
        bool hasSsse3() noexcept
        {
            static const bool available = __builtin_cpu_supports ("ssse3");
            return available;
        }

        struct ShuffleTable
        {
            int8_t even[16] = {}, odd[16] = {};
            uint16_t evenShift[8] = {}, oddShift[8] = {};
        };

        // Septet k of a group is the word (byte k-1, byte k) shifted down by 8-k, taken
        // as (word * 2^(8+k)) >> 16 for the low half and as (word * 2^k) for the high half.
        constexpr ShuffleTable packShuffles()
        {
            ShuffleTable t;
            for (int i = 0; i < 16; ++i)
            {
                const int group = i / 8, k = i % 8, lane = i / 2;
                auto& indices = i % 2 == 0 ? t.even : t.odd;
                indices[2 * lane] = (int8_t) (k == 0 ? -1 : group * 7 + k - 1);
                indices[2 * lane + 1] = (int8_t) (k == 7 ? -1 : group * 7 + k);
                (i % 2 == 0 ? t.evenShift : t.oddShift)[lane] = (uint16_t) (i % 2 == 0 ? 1u << (8 + k) : 1u << k);
            }
            return t;
        }

        constexpr ShuffleTable packTable = packShuffles();

        inline __m128i load16 (const void* p) noexcept { return _mm_loadu_si128 (static_cast<const __m128i*> (p)); }

        __attribute__ ((target ("ssse3"))) size_t packSsse3 (const uint8_t* data, size_t dataBytes, size_t in,
                                                             uint8_t* out) noexcept
        {
            constexpr size_t step = 2 * groupBytes;
            const auto even = load16 (packTable.even), odd = load16 (packTable.odd);
            const auto evenShift = load16 (packTable.evenShift), oddShift = load16 (packTable.oddShift);
            const auto lowSeptet = _mm_set1_epi16 (0x007F), highSeptet = _mm_set1_epi16 (0x7F00);
            // Sixteen bytes are read for fourteen: two bytes of slack.
            for (size_t written = in / groupBytes * groupSeptets; in + step + 2 <= dataBytes;
                 in += step, written += 2 * groupSeptets)
            {
                const auto v = load16 (data + in);
                const auto low = _mm_mulhi_epu16 (_mm_shuffle_epi8 (v, even), evenShift);
                const auto high = _mm_mullo_epi16 (_mm_shuffle_epi8 (v, odd), oddShift);
                _mm_storeu_si128 (reinterpret_cast<__m128i*> (out + written),
                                  _mm_or_si128 (_mm_and_si128 (low, lowSeptet), _mm_and_si128 (high, highSeptet)));
            }
            return in;
        }

        // Unpacking joins each group's septets into its 56-bit number with multiply-adds, which
        // take two neighbours at a time: septet pairs into 14 bits, those pairs into 28, and the
        // two halves into 56. The adds need septets whose bits do not overlap. Those of a real
        // message never do (their top bit is clear); a block that has any septet with its top bit
        // set is done again with each such bit first moved to the bit 0 of the next septet, where
        // the or-ed bit stream puts it (the last septet's top bit lies past the group and drops).
        struct UnpackConstants
        {
            __m128i topBits, septetPairs, pairPairs, halfJoin, groupBytes;
        };

        // Sixteen septets to fourteen bytes, written as sixteen: two bytes of slack. Returns the
        // septets as read, for the check of their top bits.
        template <bool topBitsSet>
        __attribute__ ((target ("ssse3"))) inline __m128i unpackTwoGroups (const uint8_t* from, uint8_t* to,
                                                                           const UnpackConstants& c) noexcept
        {
            const auto read = load16 (from);
            auto septets = read;
            if constexpr (topBitsSet)
            {
                const auto top = _mm_and_si128 (read, c.topBits);
                septets = _mm_or_si128 (_mm_xor_si128 (read, top), _mm_add_epi64 (top, top));
            }
            const auto pairs = _mm_maddubs_epi16 (c.septetPairs, septets);
            const auto halves = _mm_madd_epi16 (pairs, c.pairPairs);
            // The high half h joins the low half l as l + h * 2^28: (l * 16 + h * 2^32) / 16.
            const auto whole = _mm_srli_epi64 (_mm_add_epi64 (halves, _mm_mul_epu32 (halves, c.halfJoin)), 4);
            _mm_storeu_si128 (reinterpret_cast<__m128i*> (to), _mm_shuffle_epi8 (whole, c.groupBytes));
            return read;
        }

        // Returns every septet read or-ed together.
        template <bool topBitsSet>
        __attribute__ ((target ("ssse3"))) __m128i unpackSteps (const uint8_t* from, uint8_t* to, size_t steps,
                                                                const UnpackConstants& c) noexcept
        {
            constexpr size_t step = 2 * groupSeptets;
            auto seen = _mm_setzero_si128();
            // Two steps a turn of the loop, so that the second's work overlaps the first's
            // multiplies. The first is called first: the second overwrites its slack.
            for (size_t i = 0; i + 2 <= steps; i += 2, from += 2 * step, to += 4 * groupBytes)
            {
                const auto first = unpackTwoGroups<topBitsSet> (from, to, c);
                const auto second = unpackTwoGroups<topBitsSet> (from + step, to + 2 * groupBytes, c);
                seen = _mm_or_si128 (seen, _mm_or_si128 (first, second));
            }
            if (steps % 2 != 0)
                seen = _mm_or_si128 (seen, unpackTwoGroups<topBitsSet> (from, to, c));
            return seen;
        }

        __attribute__ ((target ("ssse3"))) size_t unpackSsse3 (const uint8_t* septets, size_t septetCount, size_t in,
                                                               uint8_t* out, size_t outBytes) noexcept
        {
            constexpr size_t step = 2 * groupSeptets;
            const UnpackConstants c{ _mm_set1_epi8 ((char) 0x80), _mm_set1_epi16 ((short) 0x8001),
                                     _mm_set1_epi32 (0x40000001), _mm_set1_epi64x (15),
                                     _mm_setr_epi8 (0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, -1, -1) };
            const size_t written = in / groupSeptets * groupBytes;
            size_t steps = std::min ((septetCount - in) / step, (outBytes - written) / (2 * groupBytes));
            if (steps > 0 && written + steps * 2 * groupBytes + 2 > outBytes)
                --steps;
            if (_mm_movemask_epi8 (unpackSteps<false> (septets + in, out + written, steps, c)) != 0)
                unpackSteps<true> (septets + in, out + written, steps, c);
            return in + steps * step;
        }
#endif

        // Packs the full groups that the vector path can take; returns the input bytes done.
        size_t packVectorGroups (const uint8_t* data, size_t dataBytes, uint8_t* out, GroupPath path) noexcept
        {
            size_t in = 0;
            if (path == GroupPath::scalar)
                return in;
#if ZERVA_PACKED7BIT_X86_EXTENSIONS
            if (path == GroupPath::widest && hasAvx2())
                in = packAvx2 (data, dataBytes, out);
            if (path != GroupPath::vector && hasSsse3())
                in = packSsse3 (data, dataBytes, in, out);
#endif
#if defined(__SSE2__) || (defined(__aarch64__) && defined(__ARM_NEON))
            constexpr size_t step = vectorGroups * groupBytes;
            for (size_t written = in / groupBytes * groupSeptets; in + step + 1 <= dataBytes;
                 in += step, written += vectorGroups * groupSeptets)
            {
                auto v = loadGroups (data + in);
                v = spreadStep<4> (v, spreadSteps[0].keep, spreadSteps[0].move);
                v = spreadStep<2> (v, spreadSteps[1].keep, spreadSteps[1].move);
                v = spreadStep<1> (v, spreadSteps[2].keep, spreadSteps[2].move);
                storeSeptets (out + written, v);
            }
#else
            (void) data, (void) dataBytes, (void) out, (void) path;
#endif
            return in;
        }

        // Unpacks the full groups that the vector path can take; returns the septets done.
        size_t unpackVectorGroups (const uint8_t* septets, size_t septetCount, uint8_t* out, size_t outBytes,
                                   GroupPath path) noexcept
        {
            size_t in = 0;
            if (path == GroupPath::scalar)
                return in;
#if ZERVA_PACKED7BIT_X86_EXTENSIONS
            if (path == GroupPath::widest && hasAvx2())
                in = unpackAvx2 (septets, septetCount, out, outBytes);
            if (path != GroupPath::vector && hasSsse3())
                in = unpackSsse3 (septets, septetCount, in, out, outBytes);
#endif
#if defined(__SSE2__) || (defined(__aarch64__) && defined(__ARM_NEON))
            constexpr size_t step = vectorGroups * groupSeptets;
            for (size_t written = in / groupSeptets * groupBytes;
                 in + step <= septetCount && written + vectorGroups * groupBytes + 1 <= outBytes;
                 in += step, written += vectorGroups * groupBytes)
            {
                auto v = loadSeptets (septets + in);
                v = joinStep<1> (v, joinSteps[0].keep, joinSteps[0].move);
                v = joinStep<2> (v, joinSteps[1].keep, joinSteps[1].move);
                v = joinStep<4> (v, joinSteps[2].keep, joinSteps[2].move);
                storeGroups (out + written, v);
            }
#else
            (void) septets, (void) septetCount, (void) out, (void) outBytes, (void) path;
#endif
            return in;
        }
    } // namespace

    std::optional<size_t> packInto (const uint8_t* data, size_t dataBytes, uint8_t* out, size_t outCapacity) noexcept
    {
        return packInto (data, dataBytes, out, outCapacity, GroupPath::widest);
    }

    std::optional<size_t> packInto (const uint8_t* data, size_t dataBytes, uint8_t* out, size_t outCapacity,
                                    GroupPath path) noexcept
    {
        const size_t needed = packedSize (dataBytes);
        if (outCapacity < needed || (dataBytes > 0 && (data == nullptr || out == nullptr)))
            return std::nullopt;

        size_t in = packVectorGroups (data, dataBytes, out, path);
        size_t written = in / groupBytes * groupSeptets;
        for (; in + groupBytes <= dataBytes; in += groupBytes, written += groupSeptets)
            packFullGroup (data + in, out + written);

        if (const size_t tail = dataBytes - in; tail != 0)
            packGroup (data + in, tail, out + written);
        return needed;
    }

    std::optional<size_t> unpackInto (const uint8_t* septets, size_t septetCount, uint8_t* out,
                                      size_t outCapacity) noexcept
    {
        return unpackInto (septets, septetCount, out, outCapacity, GroupPath::widest);
    }

    std::optional<size_t> unpackInto (const uint8_t* septets, size_t septetCount, uint8_t* out, size_t outCapacity,
                                      GroupPath path) noexcept
    {
        const size_t needed = unpackedSize (septetCount);
        if (outCapacity < needed || (septetCount > 0 && (septets == nullptr || (needed > 0 && out == nullptr))))
            return std::nullopt;

        size_t in = unpackVectorGroups (septets, septetCount, out, needed, path);
        size_t written = in / groupSeptets * groupBytes;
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
