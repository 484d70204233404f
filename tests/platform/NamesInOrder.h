#pragma once
// Record file names in the folder search's name order, for the tests of the order and of the listing.

#include <string>
#include <vector>

// Names in name order: ASCII letters compared upper-cased (so "_" and "[" come after every letter, as they would not
// lower-cased), bytes from 0x80 after ASCII, a name before any longer one it starts, names equal but for case by their
// own bytes, and differences past the eighth byte as well as before it.
inline const std::vector<std::string> kNamesInOrder = {
    "0num.rec", "A.rec",    "a.rec",           "ab.rec",          "ab.rec.rec",     "a_b.rec",
    "dir.rec",  "link.rec", "longname_A1.rec", "LONGNAME_a2.rec", "LONGNAME_B.rec", "longname_b.rec",
    "zeta.rec", "[x].rec",  "_under.rec",      "\xC9t\xE9.rec",   "\xE9t\xE9.rec",
};
