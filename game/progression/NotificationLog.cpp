#include "game/progression/NotificationLog.h"

NotificationLog::NotificationLog()
    : samplePlayerNames{"Mika", "Aino", "Otso", "Lumi", "Veikko", "Helmi", "Eero",
                        "Saga", "Toivo", "Iida", "Ukko", "Venla", "Kaapo"} {
    notifications.reserve(5);
}
