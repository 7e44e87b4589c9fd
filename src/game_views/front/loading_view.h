/// Covers the screen while views load or the web service is asked.
#pragma once

#include "framework/views/base_view.h"

class LoadingView : public BaseView {};
