#include "frontend/start_up_screens.h"

#include "foundation/start_up_links.h"
#include "frontend/company_logo_layer.h"
#include "frontend/main_set_layer.h"
#include "frontend/titles_play_layer.h"
#include "frontend/workroom_logo_layer.h"

namespace game {

void registerStartUpScreens() {
    StartUpLinks::createWorkroomLogoLayer = [] { return WorkroomLogoLayer::create(); };
    StartUpLinks::createCompanyLogoLayer = [] { return CompanyLogoLayer::create(); };
    StartUpLinks::createTitlesPlayLayer = [] { return TitlesPlayLayer::create(); };
    // The opening story's pages come with the front end's opening story; until then the
    // opening scene shows only its skip button.
    StartUpLinks::createMainSetLayer = [] { return MainSetLayer::create(); };
}

}  // namespace game
