/*
 * Scales the 16-colour picture to a window of any size, giving each window pixel the average of
 * the picture area it covers. boxFilter works out the exact integer weights for one axis; prepare
 * keeps one filter for columns and one for rows until the window size changes. draw then goes down
 * the window: rows that show a single picture row are copied or blended across only, and the
 * others add up weighted rowSums before pack divides the totals back to colour bytes.
 */
#include "platform/PictureScaling.h"

#include <cstring>

namespace ohm {

BoxFilter boxFilter(int shown, int size) {
    BoxFilter filter;
    filter.shown = shown;
    filter.size = size;
    // Returning here keeps the division by `shown` below from ever seeing zero.
    if (shown <= 0 || size <= 0) return filter;
    filter.first.resize(std::size_t(shown));
    filter.begin.resize(std::size_t(shown) + 1);
    // In 1/`shown` of a picture pixel, window pixel p covers [p * size, (p + 1) * size) and
    // picture pixel i covers [i * shown, (i + 1) * shown): whole numbers, so the weights are exact.
    for (int p = 0; p < shown; ++p) {
        const long long low = 1LL * p * size;
        const long long high = low + size;
        int i = static_cast<int>(low / shown);
        filter.first[std::size_t(p)] = i;
        filter.begin[std::size_t(p)] = static_cast<int>(filter.weights.size());
        // The weights of one window pixel add up to `size`. With 960 shown for 640, pixel 0 lies
        // inside picture pixel 0 (weight 640), while pixel 1 covers [640, 1280) and takes 320 from
        // each of picture pixels 0 and 1.
        for (; 1LL * i * shown < high; ++i)
            filter.weights.push_back(
                static_cast<std::uint32_t>(std::min(high, (i + 1LL) * shown) - std::max(low, 1LL * i * shown)));
    }
    // The extra last entry marks where the weights of the last window pixel end.
    filter.begin[std::size_t(shown)] = static_cast<int>(filter.weights.size());
    return filter;
}

namespace {

constexpr std::uint32_t red(std::uint32_t pixel) { return pixel >> 16 & 0xFF; }
constexpr std::uint32_t green(std::uint32_t pixel) { return pixel >> 8 & 0xFF; }
constexpr std::uint32_t blue(std::uint32_t pixel) { return pixel & 0xFF; }

// Sums of `total` weights (at most 640 x 480 of them) back to 0..255, rounded.
template <std::uint32_t total>
void pack(const std::uint32_t* sums, int width, std::uint32_t* out) {
    for (int x = 0; x < width; ++x) {
        const std::uint32_t* const sum = sums + std::ptrdiff_t{3} * x;
        // Adding half of `total` rounds to nearest. The largest sum, 255 * 640 * 480 = 78,336,000,
        // fits easily in 32 bits.
        const std::uint32_t r = (sum[0] + total / 2) / total;
        const std::uint32_t g = (sum[1] + total / 2) / total;
        const std::uint32_t b = (sum[2] + total / 2) / total;
        out[x] = r << 16 | g << 8 | b;
    }
}

// Compares palette indices, not colours, so a match holds whatever the palette is.
bool sameRows(std::span<const std::uint8_t> picture, int row, int count) {
    const std::uint8_t* first = picture.data() + std::size_t(row) * screenWidth;
    for (int k = 1; k < count; ++k)
        if (std::memcmp(first, first + std::size_t(k) * screenWidth, screenWidth) != 0) return false;
    return true;
}

} // namespace

void PictureScaler::prepare(int width, int height) {
    if (columns_.shown == width && rows_.shown == height) return;
    columns_ = boxFilter(width, screenWidth);
    rows_ = boxFilter(height, screenHeight);
    slots_ = 1;
    // One slot for each picture row that the most demanding window row needs: at a height of 300
    // some window rows touch three picture rows, so there are three slots.
    for (int y = 0; y < height; ++y) slots_ = std::max(slots_, rows_.count(y));
    sums_.assign(std::size_t(slots_) * 3 * std::size_t(width), 0);
    slotRow_.assign(std::size_t(slots_), -1);
    blend_.assign(3 * std::size_t(width), 0);
}

// The weighted colour sums of picture row `row` across every window column (each out of
// screenWidth), kept in the slot of that row. The window's rows use the picture's rows in order
// and at most `slots_` at a time, so each picture row is summed once a draw.
const std::uint32_t* PictureScaler::rowSums(std::span<const std::uint8_t> picture,
                                            const std::array<std::uint32_t, 16>& colours, int row) {
    // Up to `slots_` consecutive rows fall into different slots, so the rows blended for one
    // window row never overwrite each other.
    const int slot = row % slots_;
    std::uint32_t* sums = sums_.data() + std::size_t(slot) * 3 * std::size_t(columns_.shown);
    if (slotRow_[std::size_t(slot)] == row) return sums;
    slotRow_[std::size_t(slot)] = row;
    const std::uint8_t* source = picture.data() + std::size_t(row) * screenWidth;
    const std::uint32_t* weights = columns_.weights.data();
    for (int x = 0; x < columns_.shown; ++x) {
        const std::uint8_t* from = source + columns_.first[std::size_t(x)];
        const int count = columns_.count(x);
        const std::uint32_t* weight = weights + columns_.begin[std::size_t(x)];
        std::uint32_t r = 0, g = 0, b = 0;
        // The weights add up to screenWidth, so a run of one colour gives exactly what the loop
        // below would. A single picture pixel takes this way too, as the range is then empty.
        if (std::all_of(from + 1, from + count, [&](std::uint8_t a) { return a == from[0]; })) {
            const std::uint32_t pixel = colours[from[0] & 15];
            r = red(pixel) * screenWidth, g = green(pixel) * screenWidth, b = blue(pixel) * screenWidth;
        } else {
            for (int k = 0; k < count; ++k) {
                const std::uint32_t pixel = colours[from[k] & 15];
                r += weight[k] * red(pixel), g += weight[k] * green(pixel), b += weight[k] * blue(pixel);
            }
        }
        std::uint32_t* const sum = sums + std::ptrdiff_t{3} * x;
        sum[0] = r, sum[1] = g, sum[2] = b;
    }
    return sums;
}

void PictureScaler::draw(std::span<const std::uint8_t> picture, const std::array<std::uint32_t, 16>& colours, int width,
                         int height, std::uint32_t* target, std::ptrdiff_t pitch) {
    if (width <= 0 || height <= 0 || picture.size() != std::size_t(screenWidth) * screenHeight) return;
    prepare(width, height);
    // The picture or colours may have changed since the last draw at this size, so no kept sums
    // may be reused.
    std::fill(slotRow_.begin(), slotRow_.end(), -1);
    const bool replicateColumns = columns_.replicates();
    int previousRow = -1; // the picture row the previous window row shows alone, or -1
    for (int y = 0; y < height; ++y) {
        std::uint32_t* out = target + y * pitch;
        const int first = rows_.first[std::size_t(y)];
        const int count = rows_.count(y);
        if (count == 1 || sameRows(picture, first, count)) {
            // One picture row (or several alike): no blending between rows.
            if (first == previousRow) {
                // The window row above already holds this result. previousRow is -1 for the first
                // row, so nothing before `target` is read; `pitch` counts pixels, not bytes.
                std::memcpy(out, out - pitch, std::size_t(width) * sizeof *out);
            } else if (replicateColumns) {
                const std::uint8_t* source = picture.data() + std::size_t(first) * screenWidth;
                for (int x = 0; x < width; ++x) out[x] = colours[source[columns_.first[std::size_t(x)]] & 15];
            } else {
                pack<screenWidth>(rowSums(picture, colours, first), width, out);
            }
            previousRow = first;
            continue;
        }
        previousRow = -1;
        const std::uint32_t* weight = rows_.weights.data() + rows_.begin[std::size_t(y)];
        const std::size_t length = 3 * std::size_t(width);
        const std::uint32_t* sums = rowSums(picture, colours, first);
        // The first row assigns instead of adding, which clears what the previous window row left
        // in blend_.
        for (std::size_t k = 0; k < length; ++k) blend_[k] = weight[0] * sums[k];
        for (int t = 1; t < count; ++t) {
            sums = rowSums(picture, colours, first + t);
            for (std::size_t k = 0; k < length; ++k) blend_[k] += weight[t] * sums[k];
        }
        // Column weights add up to 640 and row weights to 480, so the divisor is their product.
        pack<std::uint32_t(screenWidth) * screenHeight>(blend_.data(), width, out);
    }
}

} // namespace ohm
