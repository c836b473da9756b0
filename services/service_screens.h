// The screens of the online services, registered for the layouts that name them.
#pragma once

void RegisterServiceScreens();
