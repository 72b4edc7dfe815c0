#include "Lintel/Styles/ResourceBundle.h"
