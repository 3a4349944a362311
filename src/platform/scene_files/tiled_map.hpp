#pragma once
// Reads a level map saved by the Tiled editor as JSON (.tmj): its tile layers as
// one grid of terrain cells, its object layers as placed objects in world units,
// and its custom properties. Tilesets (.tsj) and object templates (.tj) are read
// from the map's folder, and, when a map was copied away from the project, by
// their file name from the game's own Tiled folder.
//
// Only what the game's levels use is accepted: an orthogonal, finite map with
// square tiles, tile layers stored as CSV. Anything else refuses the whole map
// with the file, the layer or object and the problem.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

/// @brief Largest map accepted, in tiles.
constexpr int kMaxMapColumns = 4096;
constexpr int kMaxMapRows = 512;
/// @brief Most objects and tilesets one map may hold.
constexpr std::size_t kMaxMapObjects = 20000;
constexpr std::size_t kMaxMapTilesets = 64;

/// Terrain cells of the grid: a tile's class in its tileset says which it is.
constexpr char kCellEmpty = '.';
constexpr char kCellGround = '#';
constexpr char kCellLedge = '=';
constexpr char kCellWall = 'W';
constexpr char kCellWater = '~';

struct TiledProperty {
    std::string name;
    std::string type;  ///< Tiled's: string, int, float, bool, color, file, object, class
    nlohmann::json value;
};

struct TiledObject {
    int id = 0;
    std::string name;
    std::string cls;    ///< the object's class (its "type" before Tiled 1.9)
    std::string where;  ///< "<file>: layer 'x' object <id> 'name'", for messages
    double x = 0, y = 0;            ///< the centre of the object, in tiles from the bottom-left corner, y up
    double width = 0, height = 0;   ///< in tiles; 0 for a point
    bool tile = false;              ///< drawn with a tile image (its size is the picture's, not a box)
    bool flip_x = false;
    double rotation = 0;            ///< degrees, counter-clockwise
    std::vector<TiledProperty> properties;
};

struct TiledMap {
    int width = 0, height = 0;          ///< in tiles
    std::vector<std::string> rows;      ///< terrain cells, row 0 the top row
    std::vector<TiledProperty> properties;
    std::vector<TiledObject> objects;   ///< in layer order, then object order
};

/// @brief Reads the map at `path`; `display` names it in messages; `tiled_dir` is
/// the game's own Tiled folder (tilesets/ and templates/). False with every
/// problem in `errors` (at most 30) if the map is refused.
bool read_tiled_map(const std::string& path, const std::string& display, const std::string& tiled_dir,
                    TiledMap& out, std::vector<std::string>& errors);

/// @brief The same for map text already in memory (`path` only locates its files).
bool parse_tiled_map(const std::string& text, const std::string& path, const std::string& display,
                     const std::string& tiled_dir, TiledMap& out, std::vector<std::string>& errors);

}  // namespace engine
