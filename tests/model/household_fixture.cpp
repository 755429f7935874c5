/*
 * Supplies the slot-save record each household test starts from; its girl lists are empty, so
 * attributes keep their starting rolls until a test fills them.
 */
#include "model/household_fixture.h"

#include "foundation/registry_fixture.h"

namespace hhtest {

void useTemplateRecord() {
    jhtest::setCurrentSlot(jhtest::Doc::parse(R"({
      "curScene": 1, "dietIndex": 2, "gameSpeed": 3,
      "mainData": {"year": 8, "month": 1, "day": 1, "week": 0,
        "girl": {"name": "daz", "day": 23, "month": 9, "animal": 3,
                 "property": [], "mainProperty": [], "girlBodyData": []},
        "father": {"name": "zuz", "day": 2, "month": 8}}
    })"));
}

}  // namespace hhtest
