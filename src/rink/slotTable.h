// Which rink a home club plays on: national sides and the clubs of the
// European leagues get the international rink, everyone else the North
// American one.
#pragma once

#include "rink/rinkChoice.h"

#include <string>

#include "rink/rinkGeometry.h"

