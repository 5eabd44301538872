#pragma once
// The texts the page tests compare answers with: a number as decimal text,
// and a grade value in the text the pages write it with.
#include <string>

#include "business/assessment/Type_Note.h"
#include "web/pages/VlqHttpDivers.h"
#include "platform/Texte.h"
#include "platform/Xml.h"

namespace web::pages::essai {

inline core::String Texte(core::Cardinal AValeur) { return platform::U16(std::to_string(AValeur)); }

inline core::String TexteNote(business::assessment::TypeNote ANote) {
  platform::DocumentXml doc;
  return TXmlDonneesVelmare::CreerNote(doc.CreerRacine(u"R"), u"N", ANote).Texte();
}

}  // namespace web::pages::essai
