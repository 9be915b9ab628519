#include "tools/floorart.h"

namespace tess {

// Each kind must read at 16 px on a pale or a stone floor.
const std::array<TileArt, FloorKindCount> FloorArt = {{
    // 0 plain floor: nothing but the ground of the style.
    {"................", "................", "................", "................",
     "................", "................", "................", "................",
     "................", "................", "................", "................",
     "................", "................", "................", "................"},
    // 1 darkness
    {"DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD", "DDDdDDDDDDDDDDDD", "DDDDDDDDDDDdDDDD",
     "DDDDDDDDDDDDDDDD", "DDDDDDDdDDDDDDDD", "DDDDDDDDDDDDDDDD", "DDdDDDDDDDDDDDdD",
     "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD", "DDDDDDDDDdDDDDDD", "DDDDDDDDDDDDDDDD",
     "DDDDdDDDDDDDDDDD", "DDDDDDDDDDDDDdDD", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD"},
    // 2 water
    {"WWWWWWWWWWWWWWWW", "WWWWWWWWWWWWWWWW", "WwwwWWWWWwwwWWWW", "wWWWwWWWwWWWwWWW",
     "WWWWWwwwWWWWWwww", "WWWWWWWWWWWWWWWW", "WWWWWWWWWWWWWWWW", "WWWWWwwwWWWWWwww",
     "wWWWwWWWwWWWwWWW", "WwwwWWWWWwwwWWWW", "WWWWWWWWWWWWWWWW", "WWWWWWWWWWWWWWWW",
     "WwwwWWWWWwwwWWWW", "wWWWwWWWwWWWwWWW", "WWWWWwwwWWWWWwww", "WWWWWWWWWWWWWWWW"},
    // 3 damage floor: spikes
    {"RRRRRRRRRRRRRRRR", "RRRRRRRRRRRRRRRR", "RRRRRRRRRRRRRRRR", "RRRrRRRRrRRRRrRR",
     "RRrrrRRrrrRRrrrR", "RrrrrrrrrrrrrrrR", "RRRRRRRRRRRRRRRR", "RRRRRRRRRRRRRRRR",
     "RRRRRRRRRRRRRRRR", "RRRRRRRRRRRRRRRR", "RRRRRrRRRRrRRRRR", "RRRRrrrRRrrrRRRR",
     "RRRrrrrrrrrrrRRR", "RRRRRRRRRRRRRRRR", "RRRRRRRRRRRRRRRR", "RRRRRRRRRRRRRRRR"},
    // 4 spinner: a ring turning clockwise
    {"................", "................", ".....tttttt.....", "...tt......tt...",
     "...t........t...", "..t.............", ".ttt............", "ttttt..tt.......",
     ".......tt..ttttt", "............ttt.", ".............t..", "...t........t...",
     "...tt......tt...", ".....tttttt.....", "................", "................"},
    // 5 warp
    {"................", "................", ".....pppppp.....", "...pp......pp...",
     "...p........p...", "..p...qqqq...p..", "..p..qqqqqq..p..", "..p..qqeeqq..p..",
     "..p..qqeeqq..p..", "..p..qqqqqq..p..", "..p...qqqq...p..", "...p........p...",
     "...pp......pp...", ".....pppppp.....", "................", "................"},
    // 6 stairs up
    {"................", "..G.............", ".GGG.......NNNN.", "GGGGG......nnnn.",
     "..G........nnnn.", "..G....NNNNnnnn.", "..G....nnnnnnnn.", ".......nnnnnnnn.",
     "...NNNNnnnnnnnn.", "...nnnnnnnnnnnn.", "...nnnnnnnnnnnn.", "NNNnnnnnnnnnnnn.",
     "nnnnnnnnnnnnnnn.", "nnnnnnnnnnnnnnn.", "NNNNNNNNNNNNNNN.", "................"},
    // 7 stairs down
    {"................", "............r...", "NNNN........r...", "nnnn........r...",
     "nnnn......rrrrr.", "nnnnNNNN...rrr..", "nnnnnnnn....r...", "nnnnnnnn........",
     "nnnnnnnnNNNN....", "nnnnnnnnnnnn....", "nnnnnnnnnnnn....", "nnnnnnnnnnnnNNN.",
     "nnnnnnnnnnnnnnn.", "nnnnnnnnnnnnnnn.", "NNNNNNNNNNNNNNN.", "................"},
    // 8 pit
    {"................", "................", ".....gggggg.....", "...ggkkkkkkgg...",
     "...gkkkkkkkkg...", "..gkkkkkkkkkkg..", "..gkkkkkkkkkkg..", "..gkkkkkkkkkkg..",
     "..gkkkkkkkkkkg..", "..gkkkkkkkkkkg..", "..gkkkkkkkkkkg..", "...gkkkkkkkkg...",
     "...ggkkkkkkgg...", ".....gggggg.....", "................", "................"},
    // 9 chest
    {"................", "................", "................", "...NNNNNNNNNN...",
     "..NnnnnnnnnnnN..", "..NnnnnnnnnnnN..", "..NNNNNyyNNNNN..", "..NnnnnyynnnnN..",
     "..NnnnnnnnnnnN..", "..NnnnnnnnnnnN..", "..NnnnnnnnnnnN..", "..NNNNNNNNNNNN..",
     "................", "................", "................", "................"},
    // 10 event
    {"................", "................", ".....oooooo.....", "...oooooooooo...",
     "...ooooeeoooo...", "..oooooeeooooo..", "..oooooeeooooo..", "..oooooeeooooo..",
     "..oooooeeooooo..", "..oooooeeooooo..", "..oooooooooooo..", "...ooooeeoooo...",
     "...ooooeeoooo...", ".....oooooo.....", "................", "................"},
    // 11 anti-magic
    {"................", "................", ".....rrrrrr.....", "...rrrrrrrrrr...",
     "...rrrqqqqrrr...", "..rrrrrqqqqrrr..", "..rrqqrrqqqqrr..", "..rrqqqrrqqqrr..",
     "..rrqqqqrrqqrr..", "..rrqqqqqrrqrr..", "..rrrqqqqqrrrr..", "...rrrqqqqrrr...",
     "...rrrrrrrrrr...", ".....rrrrrr.....", "................", "................"},
    // 12 elevator
    {"................", "..gggggggggggg..", "..gllllllllllg..", "..gllllkkllllg..",
     "..glllkkkklllg..", "..gllkkkkkkllg..", "..gllllllllllg..", "..gllllllllllg..",
     "..gllllllllllg..", "..gllllllllllg..", "..gllkkkkkkllg..", "..glllkkkklllg..",
     "..gllllkkllllg..", "..gllllllllllg..", "..gggggggggggg..", "................"},
    // 13 start point: a flag
    {"................", "................", "....NGGGGGGG....", "....NGGGGGGGGG..",
     "....NGGGGGGGG...", "....NGGGGGGGGG..", "....NGGGGGGG....", "....N...........",
     "....N...........", "....N...........", "....N...........", "....N...........",
     "....N...........", "..NNNNN.........", "................", "................"},
    // 14 message: a speech bubble
    {"................", "................", "..gggggggggggg..", "..geeeeeeeeeeg..",
     "..gebbbbbbbbeg..", "..geeeeeeeeeeg..", "..gebbbbbbeeeg..", "..geeeeeeeeeeg..",
     "..gebbbbbbbbeg..", "..geeeeeeeeeeg..", "..ggggeeeggggg..", ".....geeg.......",
     "....geg.........", "...gg...........", "................", "................"},
    // 15 rock: solid, nothing to walk on
    {"xXXXxXXXxXXXxXXX", "XXXxXXXxXXXxXXXx", "XXxXXXxXXXxXXXxX", "XxXXXxXXXxXXXxXX",
     "xXXXxXXXxXXXxXXX", "XXXxXXXxXXXxXXXx", "XXxXXXxXXXxXXXxX", "XxXXXxXXXxXXXxXX",
     "xXXXxXXXxXXXxXXX", "XXXxXXXxXXXxXXXx", "XXxXXXxXXXxXXXxX", "XxXXXxXXXxXXXxXX",
     "xXXXxXXXxXXXxXXX", "XXXxXXXxXXXxXXXx", "XXxXXXxXXXxXXXxX", "XxXXXxXXXxXXXxXX"},
}};

} // namespace tess
