// Terrain of a level map as few colliders as the hero needs: its foot sensor
// follows the last ground contact it saw, so a walkable surface at one height
// must be one collider; a swimmer leaving one of two stacked water boxes would be
// told it is out of the water, so a pool is one box.
#include <utility>

#include "flow/level_map.hpp"

namespace game {

using nlohmann::json;

namespace {

using Run = std::pair<int, int>;  // first and last row (or column) of a run

struct Grid {
    const std::vector<std::string>& rows;
    int height() const { return int(rows.size()); }
    int width() const { return rows.empty() ? 0 : int(rows[0].size()); }
    // yb counts rows from the bottom (0 = the bottom row).
    char at(int col, int yb) const {
        const int r = height() - 1 - yb;
        if (r < 0 || r >= height() || col < 0 || col >= int(rows[std::size_t(r)].size())) return '.';
        return rows[std::size_t(r)][std::size_t(col)];
    }
};

// Runs of columns of one row for which `in(col)` holds.
template <class In>
std::vector<Run> row_runs(int width, In in) {
    std::vector<Run> out;
    for (int col = 0; col < width; ++col) {
        if (!in(col)) continue;
        int end = col;
        while (end + 1 < width && in(end + 1)) ++end;
        out.push_back({col, end});
        col = end;
    }
    return out;
}

// Runs of rows, bottom up, of one column for which `in(yb)` holds.
template <class In>
std::vector<Run> column_runs(int height, In in) {
    return row_runs(height, in);
}

json box(const json& size, bool overlap = false) {
    json fields = {{"size", size}};
    if (overlap) fields["overlap_only"] = true;
    return {{"type", "BoxCollider"}, {"fields", fields}};
}

json tiled_sprite(const std::string& sprite, const char* strip, const json& size, int order) {
    return {{"type", "SpriteRenderer"},
            {"fields", {{"sprite", sprite}, {"strip", strip}, {"size", size}, {"tiled", true}, {"sorting_order", order}}}};
}

json ground_piece(const std::string& name, double x0, double x1, double y0, double y1, const std::string& tiles,
                  const char* strip) {
    const double w = x1 - x0, h = y1 - y0;
    return {{"name", name},
            {"tag", "floor"},
            {"position", {x0 + w / 2.0, y0 + h / 2.0}},
            {"components", {box({w, h}), tiled_sprite(tiles, strip, {w, h}, 1)}}};
}

json solid(const std::string& name, const char* tag, double x, double y, int w, int h, const std::string& tiles,
           const char* strip) {
    return {{"name", name},
            {"tag", tag},
            {"position", {x, y}},
            {"components", {box({w, h}), tiled_sprite(tiles, strip, {w, h}, 1)}}};
}

// Its rolling surface along the top row and the tile stretched, fainter, over the
// depth below (tiled, every row would show a surface).
json pool(const std::string& name, double x, double y, int w, int h) {
    json surface_sprite = {{"sprite", "water"}, {"strip", "wave"},    {"size", {w, 1}},
                           {"tiled", true},     {"sorting_order", 6}, {"color", {1, 1, 1, 0.7}}};
    json art = json::array();
    art.push_back({{"name", "surface"},
                   {"position", {0, h / 2.0 - 0.5}},
                   {"components", {{{"type", "SpriteRenderer"}, {"fields", surface_sprite}}}}});
    if (h > 1) {
        json depth_sprite = {{"sprite", "water"},
                             {"strip", "wave"},
                             {"size", {w, h - 1}},
                             {"sorting_order", 6},
                             {"color", {1, 1, 1, 0.55}}};
        art.push_back({{"name", "depth"},
                       {"position", {0, -0.5}},
                       {"components", {{{"type", "SpriteRenderer"}, {"fields", depth_sprite}}}}});
    }
    return {{"name", name},
            {"tag", "water"},
            {"position", {x, y}},
            {"components", {box({w, h}, true)}},
            {"children", art}};
}

// Blocks of cells: runs of one column that the next columns repeat exactly are
// one block, so a flat stretch of body is a single rectangle.
template <class In, class Emit>
void blocks(const Grid& g, In in, Emit emit) {
    const int width = g.width(), height = g.height();
    std::vector<std::vector<Run>> segs(static_cast<std::size_t>(width));
    for (int col = 0; col < width; ++col) segs[std::size_t(col)] = column_runs(height, [&](int yb) { return in(col, yb); });
    auto has = [&](int col, const Run& r) {
        for (const Run& s : segs[std::size_t(col)])
            if (s == r) return true;
        return false;
    };
    for (int col = 0; col < width; ++col)
        for (const Run& seg : segs[std::size_t(col)]) {
            if (col > 0 && has(col - 1, seg)) continue;  // part of the block started further left
            int end = col;
            while (end + 1 < width && has(end + 1, seg)) ++end;
            emit(col, end, seg);
        }
}

}  // namespace

json level_terrain(const std::vector<std::string>& rows, int zone, double ox, double oy) {
    const Grid g{rows};
    const std::string tiles = "tiles_zone0" + std::to_string(zone);
    const int width = g.width(), height = g.height();
    json out = json::array();
    auto ground = [&](int col, int yb) { return g.at(col, yb) == '#'; };
    auto top = [&](int col, int yb) { return ground(col, yb) && !ground(col, yb + 1); };

    for (int yb = 0; yb < height; ++yb)
        for (const Run& r : row_runs(width, [&](int col) { return top(col, yb); }))
            out.push_back(ground_piece("ground_r" + std::to_string(yb) + "c" + std::to_string(r.first), ox + r.first,
                                       ox + r.second + 1, oy + yb, oy + yb + 1, tiles, "ground_top"));
    auto body = [&](int col, int yb) { return ground(col, yb) && !top(col, yb); };
    blocks(g, body, [&](int col, int end, const Run& seg) {
        out.push_back(ground_piece("body_r" + std::to_string(seg.first) + "c" + std::to_string(col), ox + col,
                                   ox + end + 1, oy + seg.first, oy + seg.second + 1, tiles, "ground"));
    });
    for (int yb = 0; yb < height; ++yb)
        for (const Run& r : row_runs(width, [&](int col) { return g.at(col, yb) == '='; })) {
            const int n = r.second - r.first + 1;
            out.push_back(solid("ledge_r" + std::to_string(yb) + "c" + std::to_string(r.first), "floor",
                                ox + r.first + n / 2.0, oy + yb + 0.5, n, 1, tiles, "ledge"));
        }
    blocks(g, [&](int col, int yb) { return g.at(col, yb) == '~'; }, [&](int col, int end, const Run& seg) {
        const int w = end - col + 1, h = seg.second - seg.first + 1;
        out.push_back(pool("water_r" + std::to_string(seg.first) + "c" + std::to_string(col), ox + col + w / 2.0,
                           oy + seg.first + h / 2.0, w, h));
    });
    for (int col = 0; col < width; ++col)
        for (const Run& r : column_runs(height, [&](int yb) { return g.at(col, yb) == 'W'; })) {
            const int n = r.second - r.first + 1;
            out.push_back(solid("wall_r" + std::to_string(r.first) + "c" + std::to_string(col), "wall", ox + col + 0.5,
                                oy + r.first + n / 2.0, 1, n, tiles, "wall"));
        }
    return out;
}

}  // namespace game
