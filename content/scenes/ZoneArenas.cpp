/*
 * Builds five self-contained arenas in a row along x, each with its own props, lamps and mood.
 * BuildZoneArenas goes through the zones in order and calls BuildFrame, which makes the parts
 * common to all of them: floor, walls, platform and ladder, start, spawn points, barrel and a
 * LightingZone filled from the style's ArenaMood. Only then does BuildFrame call the zone's Dress
 * function, which adds props and lamps through ArenaParts. Positions are local to the arena's
 * root, so a layout reads the same in any zone. The ZoneArena results hold pointers to objects in
 * the world.
 */
#include "content/scenes/ZoneArenas.h"

#include <functional>

#include "content/scenes/LevelBlocks.h"
#include "engine/core/World.h"
#include "engine/fx/LightingZone.h"
#include "game/effects/RotateCube.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveShape;
using engine::Vector3;
using engine::World;

namespace {

// Also the height of the parking deck's pillars. The platform's top, at 3, stays 1 m below the top
// of the walls.
constexpr float kWallHeight = 4;
// Half the side of a square of spawn points rather than a radius: its corners lie at 17, 17.
constexpr float kSpawnRing = 17;
constexpr float kPlatformHeight = 3;

/// The light an arena is seen in, so each zone reads as its own place at a glance.
struct ArenaMood {
    // The moods further down fill these fields by position, so a new or moved field has to be
    // followed in all five.
    Color ambient;
    // Colours the sky's horizon too (see BuildFrame).
    Color fogColor;
    engine::FogMode fogMode;
    /// Density for the exponential modes; start and end metres for the linear one.
    float fogDensity, fogStart, fogEnd;
    Color skyZenith, skyGround;
    /// Where the sun or moon stands (Euler angles, degrees), its colour and intensity.
    Vector3 sunAngles;
    Color sun;
    float sunIntensity;
};

// What sets one arena's frame apart from the next; the props and lamps come from its Dress
// function.
struct ArenaStyle {
    const char* name;
    Color floor;
    Color wall;
    engine::SurfaceMaterial floorMaterial;
    engine::SurfaceMaterial wallMaterial;
    ArenaMood mood;
};

using engine::SurfaceMaterial;

// The parts of an arena that the dressing functions add to.
struct ArenaParts {
    World& world;
    // The dressing puts blocks and posts here, decoration under `props` and lamps under `lights`.
    // A car's cabin hangs on its car instead, so that it takes the car's place and yaw.
    GameObject& geometry;
    GameObject& props;
    GameObject& lights;
};

Color Shade(float r, float g, float b) { return Color(r, g, b, 1); }
// Lighter or darker, still opaque (Color's own product scales alpha too).
Color Tint(Color c, float factor) { return Color(c.r * factor, c.g * factor, c.b * factor, 1); }

// Floor, four walls, the ladder platform against the north wall and its ladder, the start,
// the spawn ring and the barrel: the same bones in every arena, dressed differently.
ZoneArena BuildFrame(World& world, int zone, const ArenaStyle& style, Vector3 barrelAt,
                     const std::function<void(ArenaParts&)>& dress) {
    ZoneArena arena;
    arena.name = style.name;
    GameObject& root = world.CreateObject("Zone" + std::to_string(zone));
    // The one place where the zone's offset enters. Everything below hangs under this root and is
    // placed relative to it.
    root.transform().setPosition(ArenaCentre(zone));
    arena.root = &root;
    root.AddComponent<engine::LightingZone>([&](engine::LightingZone& z) {
        const ArenaMood& m = style.mood;
        // The walls and what stands against them, with room to spare; the arenas lie far apart.
        z.size = Vector3(2 * kArenaHalf + 12, 40, 2 * kArenaHalf + 12);
        z.ambientLight = m.ambient;
        z.fog = true;
        // Linear fog goes by start and end, the exponential modes by density. All three are passed
        // on, and the moods leave those that their mode does not use at 0.
        z.fogMode = m.fogMode;
        z.fogColor = m.fogColor;
        z.fogDensity = m.fogDensity;
        z.fogStartDistance = m.fogStart;
        z.fogEndDistance = m.fogEnd;
        z.skyZenith = m.skyZenith;
        // The horizon takes the fog's colour, so distant shapes fade into the sky without a
        // visible edge.
        z.skyHorizon = m.fogColor;
        z.skyGround = m.skyGround;
        z.sunAngles = m.sunAngles;
        z.sunColor = m.sun;
        z.sunIntensity = m.sunIntensity;
    });

    GameObject& geometry = world.CreateObject("Geometry", &root);
    GameObject& props = world.CreateObject("Props", &root);
    GameObject& lights = world.CreateObject("Lights", &root);
    const float half = kArenaHalf;
    const SurfaceMaterial walls = style.wallMaterial;
    // The floor is 1 thick and starts at y -1, so its top is at 0, where walls and props stand. It
    // reaches 1 m past `half` on each side, to the outer faces of the walls.
    Block(world, geometry, "Floor", Vector3(0, -1, 0), Vector3(2 * half + 2, 1, 2 * half + 2), style.floor, 0,
          style.floorMaterial);
    // The inner faces of the walls lie exactly at `half`. The north and south walls are 2 longer
    // and fill the corners, while the east and west ones stop at `half`, so no two walls overlap.
    Block(world, geometry, "WallNorth", Vector3(0, 0, half + 0.5f), Vector3(2 * half + 2, kWallHeight, 1), style.wall,
          0, walls);
    Block(world, geometry, "WallSouth", Vector3(0, 0, -half - 0.5f), Vector3(2 * half + 2, kWallHeight, 1), style.wall,
          0, walls);
    Block(world, geometry, "WallEast", Vector3(half + 0.5f, 0, 0), Vector3(1, kWallHeight, 2 * half), style.wall, 0,
          walls);
    Block(world, geometry, "WallWest", Vector3(-half - 0.5f, 0, 0), Vector3(1, kWallHeight, 2 * half), style.wall, 0,
          walls);

    // The platform spans x -14 … -6 and z 12 … 20; its ladder stands on the south face.
    Block(world, geometry, "LadderPlatform", Vector3(-10, 0, 16), Vector3(8, kPlatformHeight, 8),
          Tint(style.wall, 0.85f), 0, walls);
    // Tied to the platform by hand: the south face is at 16 - 8 / 2 = 12, and the ladder stands at
    // that z, has the platform's height and faces away from it, towards -z. Move the platform and
    // these have to follow.
    arena.ladder = &VerticalLadder(world, root, Vector3(-10, 0, 12), kPlatformHeight, Vector3(0, 0, -1));

    // Close to the south wall. The spawn square has no point in the middle of that side; one at z
    // -17 would be 3 m behind the player.
    arena.playerStart = &Marker(world, root, "PlayerStart", Vector3(0, 0.05f, -14));
    arena.lookAngles = Vector3(0, 0, 0);
    GameObject& spawns = world.CreateObject("ZombieSpawns", &root);
    const float r = kSpawnRing;
    // Seven points go round the walls, the north one at r + 1 = 18, and the eighth stands inside
    // at (6, 10). They are the same in every zone, so each Dress function has to keep these spots
    // clear.
    for (Vector3 at : {Vector3(-r, 0, r), Vector3(0, 0, r + 1), Vector3(r, 0, r), Vector3(r, 0, 0), Vector3(r, 0, -r),
                       Vector3(-r, 0, -r), Vector3(-r, 0, 0), Vector3(6, 0, 10)})
        arena.spawns.push_back(&Marker(world, spawns, "Spawn", at + Vector3(0, 0.05f, 0)));
    // The spot comes from BuildZoneArenas and the props around it from `dress`, so moving either
    // means checking the other.
    arena.barrel = &BarrelPlaceholder(world, props, barrelAt);

    ArenaParts parts{world, geometry, props, lights};
    // Runs last, with the frame complete. `parts` lives on this function's stack, so a dress
    // function may use it only during the call.
    dress(parts);
    return arena;
}

// The body is 4.2 long on z before it is turned, so a yaw of 90 lays it along x: the van at (-4,
// 7) fills about x -6.1 to -1.9.
void Car(ArenaParts& p, const std::string& name, Vector3 base, float yaw, Color paint) {
    GameObject& car = Block(p.world, p.geometry, name, base, Vector3(1.9f, 0.9f, 4.2f), paint, yaw,
                            SurfaceMaterial::Metal);
    // Dark glass all round; the cabin shades the bonnet it stands on.
    Decor(p.world, car, "Cabin", PrimitiveShape::Box, Vector3(0, 0.8f, -0.05f), Vector3(0.9f, 0.7f, 0.5f),
          Tint(paint, 0.45f), 0, SurfaceMaterial::Metal)
        .GetComponent<engine::MeshRenderer>()
        ->castShadows = true;
}

// `base` is the middle of the crate's foot, so one crate stands on another when its y is the lower
// one's size.
void Crate(ArenaParts& p, Vector3 base, float size, float yaw = 0) {
    Block(p.world, p.geometry, "Crate", base, Vector3(size, size, size), Shade(0.55f, 0.4f, 0.22f), yaw,
          SurfaceMaterial::Wood);
}

// A prop that turns for ever: a fan's blades, a sign on its pole.
void Spinning(ArenaParts& p, const std::string& name, Vector3 at, Vector3 size, Color color, Vector3 degreesPerSecond) {
    GameObject& spinner = Decor(p.world, p.props, name, PrimitiveShape::Box, at, size, color);
    // It moves every frame: baked with the statics it would re-bake the arena every frame.
    spinner.GetComponent<engine::MeshRenderer>()->staticGeometry = false;
    // One speed per axis; the sign and the fans turn about y alone.
    spinner.AddComponent<game::RotateObjects>([&](game::RotateObjects& r) {
        r.speedX = degreesPerSecond.x;
        r.speedY = degreesPerSecond.y;
        r.speedZ = degreesPerSecond.z;
    });
}

// The west shops cover z -13 to -5 and 2 to 10, the east ones -10 to -4 and 4 to 10. Their fronts
// stand at 16.5 from the middle, nearer than the side spawn points at 17, so the points at z 0 are
// free only because the gaps lie there. Widening or shifting a shop must keep z 0 open.
void DressStreet(ArenaParts& p) {
    const Color shop = Shade(0.42f, 0.36f, 0.33f);
    // Shop fronts along both side walls, with gaps where the zombies come in.
    for (float z : {-9.0f, 6.0f})
        Block(p.world, p.geometry, "ShopWest", Vector3(-18, 0, z), Vector3(3, 6, 8), shop, 0, SurfaceMaterial::Brick);
    for (float z : {-7.0f, 7.0f})
        Block(p.world, p.geometry, "ShopEast", Vector3(18, 0, z), Vector3(3, 6, 6), Tint(shop, 1.1f), 0,
              SurfaceMaterial::Brick);
    // Halved below: the marks centre on z -9 and 9 and are 6 long each, which leaves 12 m bare
    // between them.
    for (float z : {-18.0f, 18.0f})
        Decor(p.world, p.props, "LaneMark", PrimitiveShape::Box, Vector3(0, 0.01f, z * 0.5f), Vector3(0.2f, 0.02f, 6),
              Shade(0.9f, 0.85f, 0.3f));
    Car(p, "CarRed", Vector3(-6, 0, -5), 10, Shade(0.6f, 0.1f, 0.1f));
    Car(p, "CarBlue", Vector3(7, 0, 6), -15, Shade(0.15f, 0.25f, 0.55f));
    Car(p, "Van", Vector3(-4, 0, 7), 90, Shade(0.8f, 0.8f, 0.78f));
    Block(p.world, p.geometry, "Dumpster", Vector3(11, 0, -9), Vector3(2.5f, 1.4f, 1.4f), Shade(0.1f, 0.35f, 0.2f), 0,
          SurfaceMaterial::Metal);
    Block(p.world, p.geometry, "BusStop", Vector3(-12, 0, -13), Vector3(3, 2.4f, 0.3f), Shade(0.3f, 0.32f, 0.35f), 0,
          SurfaceMaterial::Metal);
    Post(p.world, p.geometry, "Hydrant", Vector3(4, 0, -10), 0.2f, 0.8f, Shade(0.8f, 0.15f, 0.1f));
    // The sign is 0.9 wide and sweeps about 0.45 round its middle as it turns. At x -15.9 it hangs
    // 0.6 off the shop front at -16.5 and so clears it.
    Spinning(p, "PharmacySign", Vector3(-15.9f, 4.2f, 6), Vector3(0.1f, 0.9f, 0.9f), Shade(0.2f, 0.8f, 0.35f),
             Vector3(0, 45, 0));
    Lamp(p.world, p.lights, "StreetLamp", Vector3(-8, 4.5f, -10), Shade(1, 0.85f, 0.6f), 1.6f, LampFlicker::Steady);
    Lamp(p.world, p.lights, "StreetLamp", Vector3(9, 4.5f, 0), Shade(1, 0.85f, 0.6f), 1.6f, LampFlicker::OnOff);
    Lamp(p.world, p.lights, "StreetLamp", Vector3(-2, 4.5f, 13), Shade(1, 0.8f, 0.55f), 1.4f, LampFlicker::Noise);
}

void DressYard(ArenaParts& p) {
    const Color wood = Shade(0.45f, 0.3f, 0.16f);
    // Four panels of 4 m make a broken line at z -6. The middle gap runs from x -2 to 2; the other
    // two are 2 m wide, between 6 and 8 on either side.
    for (float x : {-10.0f, -4.0f, 4.0f, 10.0f})
        Block(p.world, p.geometry, "Fence", Vector3(x, 0, -6), Vector3(4, 1.2f, 0.2f), wood, 0, SurfaceMaterial::Wood);
    // Fills x 9 to 15 and z 9.5 to 14.5. The roof, 0.2 wider on each side, and the porch light at
    // z 9.3, just in front of the south wall, are placed from these figures by hand and have to
    // move with the shed.
    Block(p.world, p.geometry, "Shed", Vector3(12, 0, 12), Vector3(6, 3, 5), Shade(0.55f, 0.2f, 0.15f), 0,
          SurfaceMaterial::Wood);
    Decor(p.world, p.props, "ShedRoof", PrimitiveShape::Box, Vector3(12, 3.2f, 12), Vector3(6.4f, 0.3f, 5.4f),
          Shade(0.3f, 0.3f, 0.32f), 0, SurfaceMaterial::Metal);
    // Each trunk is 3 high, and its canopy, 2.6 tall around a middle at 3.6, starts at 2.3, so the
    // top 0.7 of the trunk is hidden inside it.
    for (Vector3 at : {Vector3(-6, 0, 4), Vector3(8, 0, -12), Vector3(-13, 0, -10), Vector3(2, 0, 9)}) {
        Post(p.world, p.geometry, "Trunk", at, 0.3f, 3, Shade(0.35f, 0.22f, 0.1f), SurfaceMaterial::Wood);
        // The canopies throw the yard's tree shadows.
        Decor(p.world, p.props, "Canopy", PrimitiveShape::Sphere, at + Vector3(0, 3.6f, 0), Vector3(3, 2.6f, 3),
              Shade(0.15f, 0.42f, 0.15f), 0, SurfaceMaterial::Grass)
            .GetComponent<engine::MeshRenderer>()
            ->castShadows = true;
    }
    for (Vector3 at : {Vector3(-9, 0, 10), Vector3(-7.5f, 0, 10.2f)})
        Post(p.world, p.geometry, "HayBale", at, 0.7f, 1.2f, Shade(0.8f, 0.7f, 0.3f));
    Post(p.world, p.geometry, "Well", Vector3(5, 0, 0), 1.1f, 1, Shade(0.5f, 0.5f, 0.52f), SurfaceMaterial::Brick);
    Block(p.world, p.geometry, "Tractor", Vector3(-12, 0, 0), Vector3(2, 1.8f, 3.5f), Shade(0.15f, 0.45f, 0.2f), 20,
          SurfaceMaterial::Metal);
    Lamp(p.world, p.lights, "PorchLight", Vector3(12, 2.8f, 9.3f), Shade(1, 0.75f, 0.45f), 1.3f, LampFlicker::Noise,
         false);
    Lamp(p.world, p.lights, "YardLamp", Vector3(-3, 4, -12), Shade(0.9f, 0.9f, 1), 1.2f, LampFlicker::Steady);
}

void DressWarehouse(ArenaParts& p) {
    const Color shelf = Shade(0.25f, 0.35f, 0.55f);
    // Rows 1.2 wide and 6 apart leave aisles of 4.8, open at both ends (z -3 and 7). The barrel at
    // (0, 9) stands just beyond the north end of the middle aisle.
    for (float x : {-9.0f, -3.0f, 3.0f, 9.0f})
        Block(p.world, p.geometry, "ShelfRow", Vector3(x, 0, 2), Vector3(1.2f, 4, 10), shelf, 0,
              SurfaceMaterial::Metal);
    for (Vector3 at : {Vector3(-14, 0, -9), Vector3(-12.5f, 0, -9), Vector3(13, 0, -6), Vector3(6, 0, -10)})
        Crate(p, at, 1.3f, 12);
    // Rests on the first two crates: its foot is at 1.3, their size, and x -13.3 lies between
    // their middles at -14 and -12.5. If their size changes, this height has to follow.
    Crate(p, Vector3(-13.3f, 1.3f, -9), 1.2f, 40);
    Block(p.world, p.geometry, "Forklift", Vector3(12, 0, 10), Vector3(1.6f, 2.2f, 2.8f), Shade(0.85f, 0.65f, 0.1f),
          -30, SurfaceMaterial::Metal);
    Block(p.world, p.geometry, "Pallets", Vector3(-4, 0, -11), Vector3(2.4f, 0.5f, 2.4f), Shade(0.6f, 0.48f, 0.3f), 0,
          SurfaceMaterial::Wood);
    // The fans turn at 5.8, well above the 4 m shelves, over the aisles on either side of the
    // middle one.
    for (float x : {-6.0f, 6.0f})
        Spinning(p, "CeilingFan", Vector3(x, 5.8f, 8), Vector3(2.6f, 0.04f, 0.25f), Shade(0.3f, 0.3f, 0.32f),
                 Vector3(0, 160, 0));
    // Only the middle lamp dims. Comparing a float with == holds here because x comes straight
    // from the 0.0f in the list.
    for (float x : {-8.0f, 0.0f, 8.0f})
        Lamp(p.world, p.lights, "HangingLamp", Vector3(x, 5.5f, -3), Shade(0.85f, 0.95f, 1), 1.8f,
             x == 0 ? LampFlicker::Dim : LampFlicker::Steady, false);
    Lamp(p.world, p.lights, "ExitLamp", Vector3(15, 3, -19), Shade(0.2f, 1, 0.3f), 0.8f, LampFlicker::OnOff, false);
}

void DressParking(ArenaParts& p) {
    const Color concrete = Shade(0.55f, 0.55f, 0.53f);
    for (float x : {-8.0f, 8.0f})
        for (float z : {-8.0f, 4.0f})
            Post(p.world, p.geometry, "Pillar", Vector3(x, 0, z), 0.5f, kWallHeight, concrete,
                 SurfaceMaterial::Concrete);
    // Lines at x -12, -9, -6, -3, 0 and 3 mark five bays, each 3 wide. The green car at -10.5
    // stands in the middle of the first.
    for (int i = 0; i < 6; ++i)
        Decor(p.world, p.props, "BayLine", PrimitiveShape::Box, Vector3(-12 + i * 3.0f, 0.01f, -17),
              Vector3(0.12f, 0.02f, 4), Shade(0.95f, 0.95f, 0.95f));
    Car(p, "CarGreen", Vector3(-10.5f, 0, -16.5f), 0, Shade(0.15f, 0.45f, 0.25f));
    // Adds up to x 7.5, beyond the last line at 3, so the bays next to the player's start at x 0
    // stay empty.
    Car(p, "CarGrey", Vector3(-1.5f, 0, -16.5f) + Vector3(9, 0, 0), 0, Shade(0.5f, 0.5f, 0.55f));
    Car(p, "CarYellow", Vector3(12, 0, 8), 90, Shade(0.85f, 0.7f, 0.1f));
    Car(p, "CarBurnt", Vector3(-2, 0, 6), 35, Shade(0.12f, 0.1f, 0.1f));
    Block(p.world, p.geometry, "Barrier", Vector3(4, 0, -4), Vector3(5, 0.9f, 0.5f), Shade(0.8f, 0.2f, 0.15f), 15,
          SurfaceMaterial::Concrete);
    Block(p.world, p.geometry, "TicketBooth", Vector3(15, 0, -12), Vector3(2.5f, 2.6f, 2.5f), Shade(0.3f, 0.35f, 0.4f),
          0, SurfaceMaterial::Metal);
    Lamp(p.world, p.lights, "DeckLamp", Vector3(0, 3.6f, -8), Shade(0.9f, 1, 0.9f), 1.4f, LampFlicker::OnOff, false);
    Lamp(p.world, p.lights, "DeckLamp", Vector3(0, 3.6f, 6), Shade(0.9f, 1, 0.9f), 1.4f, LampFlicker::Steady, false);
}

void DressGraveyard(ArenaParts& p) {
    const Color stone = Shade(0.48f, 0.48f, 0.5f);
    // Three rows of five, 5 m apart: row 0, column 0 stands at (-10, -6) and row 2, column 4 at
    // (10, 4). The one place skipped is (0, -1), which leaves 14 stones.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 5; ++col) {
            const Vector3 at(-10 + col * 5.0f, 0, -6 + row * 5.0f);
            if (row == 1 && col == 2) continue;  // the path through the middle stays open
            // The stones turn a little by column, from -8 degrees in the west through 0 in the
            // middle to 8 in the east.
            Block(p.world, p.geometry, "Tombstone", at, Vector3(1, 1.2f, 0.25f), stone, (col - 2) * 4.0f,
                  SurfaceMaterial::Concrete);
            // Covers 2.2 to 0.2 m south of the stone's middle, so it begins just clear of the 0.25
            // thick stone, on the side of the player's start.
            Decor(p.world, p.props, "Grave", PrimitiveShape::Box, at + Vector3(0, 0.02f, -1.2f), Vector3(1, 0.04f, 2),
                  Shade(0.2f, 0.16f, 0.12f));
        }
    // The climbable edge below repeats the crypt's figures: its south face at 12 - 5 / 2 = 9.5 and
    // its height of 3.5. Move or resize the crypt and the edge has to follow, or the climb no
    // longer meets the roof.
    Block(p.world, p.geometry, "Crypt", Vector3(12, 0, 12), Vector3(6, 3.5f, 5), Shade(0.35f, 0.35f, 0.38f), 0,
          SurfaceMaterial::Brick);
    ClimbableEdge(p.world, p.props, Vector3(10, 0, 9.5f), 3.5f,
                  Vector3(0, 0, -1));  // up onto the crypt's roof, clear of the barrel
    Block(p.world, p.geometry, "Cross", Vector3(-14, 0, -14), Vector3(0.3f, 2.2f, 0.3f), stone);
    Decor(p.world, p.props, "CrossBar", PrimitiveShape::Box, Vector3(-14, 1.6f, -14), Vector3(1.2f, 0.25f, 0.3f),
          stone);
    for (Vector3 at : {Vector3(14, 0, -4), Vector3(-15, 0, 6)}) {
        Post(p.world, p.geometry, "DeadTree", at, 0.25f, 4, Shade(0.2f, 0.17f, 0.15f), SurfaceMaterial::Wood);
        Decor(p.world, p.props, "Branch", PrimitiveShape::Box, at + Vector3(0.6f, 3, 0), Vector3(1.5f, 0.15f, 0.15f),
              Shade(0.2f, 0.17f, 0.15f), 30);
    }
    // Panels 2.6 wide and 4 apart leave gaps of 1.4. The middle one, x -0.7 to 0.7, is the direct
    // way from the start at (0, -14) to the graves.
    for (float x : {-6.0f, -2.0f, 2.0f, 6.0f})
        Block(p.world, p.geometry, "IronFence", Vector3(x, 0, -12), Vector3(2.6f, 1.5f, 0.1f), Shade(0.1f, 0.1f, 0.12f),
              0, SurfaceMaterial::Metal);
    Lamp(p.world, p.lights, "Lantern", Vector3(0, 2.2f, -9), Shade(1, 0.6f, 0.3f), 1.2f, LampFlicker::Noise);
    Lamp(p.world, p.lights, "Lantern", Vector3(9, 2.2f, 9), Shade(0.6f, 0.7f, 1), 1.0f, LampFlicker::Dim);
    Lamp(p.world, p.lights, "Lantern", Vector3(-8, 2.2f, 6), Shade(1, 0.6f, 0.3f), 1.0f, LampFlicker::OnOff);
}

// Night everywhere, each in its own light: a sodium-orange street under a low haze, a violet
// dusk over the yard, the warehouse's grey-green dust under cold skylights, the parking deck's
// teal gloom, and the graveyard's thick blue moonlit mist.
using engine::FogMode;
// Clear up to 14 m and fully fogged at 70; halfway, at 42 m, the fog covers half.
const ArenaMood kStreetMood{Shade(0.24f, 0.18f, 0.13f),
                            Shade(0.2f, 0.11f, 0.05f),
                            FogMode::Linear,
                            0,
                            14,
                            70,
                            Shade(0.05f, 0.04f, 0.08f),
                            Shade(0.08f, 0.05f, 0.03f),
                            Vector3(40, -40, 0),
                            Shade(1, 0.72f, 0.45f),
                            0.35f};
// By the usual formula exp(-(density * d)^2), about 37 percent of the view is left at 50 m. The
// sun stands only 14 degrees up, where a shadow is about four times as long as its object is high.
const ArenaMood kYardMood{Shade(0.24f, 0.2f, 0.28f),
                          Shade(0.42f, 0.27f, 0.36f),
                          FogMode::ExponentialSquared,
                          0.02f,
                          0,
                          0,
                          Shade(0.16f, 0.12f, 0.34f),
                          Shade(0.12f, 0.1f, 0.1f),
                          Vector3(14, -70, 0),
                          Shade(1, 0.55f, 0.32f),
                          0.5f};
// The fog starts at 8 m and is full at 55, so half is reached at 31.5. The light comes from 80
// degrees, almost straight down.
const ArenaMood kWarehouseMood{Shade(0.22f, 0.25f, 0.23f),
                               Shade(0.17f, 0.19f, 0.16f),
                               FogMode::Linear,
                               0,
                               8,
                               55,
                               Shade(0.06f, 0.07f, 0.06f),
                               Shade(0.07f, 0.07f, 0.06f),
                               Vector3(80, 10, 0),
                               Shade(0.75f, 0.85f, 0.9f),
                               0.3f};
// Plain exponential fog thickens from the first metre: exp(-0.035 * d) leaves about half the view
// at 20 m.
const ArenaMood kParkingMood{Shade(0.13f, 0.2f, 0.22f),
                             Shade(0.04f, 0.12f, 0.13f),
                             FogMode::Exponential,
                             0.035f,
                             0,
                             0,
                             Shade(0.02f, 0.05f, 0.07f),
                             Shade(0.03f, 0.05f, 0.05f),
                             Vector3(60, 120, 0),
                             Shade(0.5f, 0.75f, 0.85f),
                             0.35f};
// The squared form keeps near things fairly clear and then closes fast: exp(-(0.045 * d)^2) leaves
// about 44 percent at 20 m but only 16 at 30.
const ArenaMood kGraveyardMood{Shade(0.14f, 0.17f, 0.27f),
                               Shade(0.24f, 0.29f, 0.4f),
                               FogMode::ExponentialSquared,
                               0.045f,
                               0,
                               0,
                               Shade(0.04f, 0.05f, 0.13f),
                               Shade(0.1f, 0.11f, 0.14f),
                               Vector3(35, 150, 0),
                               Shade(0.7f, 0.8f, 1),
                               0.6f};

}  // namespace

// Zone 0 lies at the world's origin and the others follow along x. The spacing must stay larger
// than a LightingZone's width, 2 * kArenaHalf + 12, or neighbouring zones would overlap.
Vector3 ArenaCentre(int zone) { return Vector3(zone * kArenaSpacing, 0, 0); }

// The index in the vector is the zone number: each call passes the number at which its arena is
// pushed, so arenas[i] stands at ArenaCentre(i). Keep the two in step when adding or reordering
// arenas.
std::vector<ZoneArena> BuildZoneArenas(World& world) {
    std::vector<ZoneArena> arenas;
    arenas.push_back(BuildFrame(world, 0,
                                {"Street", Shade(0.26f, 0.26f, 0.28f), Shade(0.62f, 0.4f, 0.32f),
                                 SurfaceMaterial::Asphalt, SurfaceMaterial::Brick, kStreetMood},
                                Vector3(10, 0, -4), DressStreet));
    arenas.push_back(BuildFrame(world, 1,
                                {"Yard", Shade(0.3f, 0.5f, 0.2f), Shade(0.5f, 0.34f, 0.18f), SurfaceMaterial::Grass,
                                 SurfaceMaterial::Wood, kYardMood},
                                Vector3(-4, 0, -10), DressYard));
    arenas.push_back(BuildFrame(world, 2,
                                {"Warehouse", Shade(0.46f, 0.45f, 0.42f), Shade(0.3f, 0.36f, 0.42f),
                                 SurfaceMaterial::Concrete, SurfaceMaterial::Metal, kWarehouseMood},
                                Vector3(0, 0, 9), DressWarehouse));
    arenas.push_back(BuildFrame(world, 3,
                                {"Parking", Shade(0.36f, 0.36f, 0.37f), Shade(0.58f, 0.58f, 0.55f),
                                 SurfaceMaterial::Concrete, SurfaceMaterial::Concrete, kParkingMood},
                                Vector3(-6, 0, -2), DressParking));
    arenas.push_back(BuildFrame(world, 4,
                                {"Graveyard", Shade(0.2f, 0.18f, 0.13f), Shade(0.3f, 0.3f, 0.33f),
                                 SurfaceMaterial::Grass, SurfaceMaterial::Brick, kGraveyardMood},
                                Vector3(3, 0, 1), DressGraveyard));
    return arenas;
}

}  // namespace content
