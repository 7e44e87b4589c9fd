/// The help book.
#pragma once

#include "framework/views/base_view.h"

class HelpView : public BaseView {};
