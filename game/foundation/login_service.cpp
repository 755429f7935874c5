/*
 * Defines the two login links, both empty until something assigns them.
 */
#include "foundation/login_service.h"

namespace game {

LoginService::LoginServer LoginService::loginServer;
LoginService::LoginPlatform LoginService::loginPlatform;

}  // namespace game
