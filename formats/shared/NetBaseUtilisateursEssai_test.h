#pragma once
// Loading a users base from its file in the tests: the load's messages,
// one a line, empty when it went well.
#include <exception>

#include "core/Resultat.h"
#include "formats/shared/NetBaseUtilisateurs.h"
#include "platform/Texte.h"

namespace formats::shared::essai {

inline core::String MessagesChargement(const TRef<core::IResultat>& AResultat) {
  if (!AResultat) return {};
  core::String r = AResultat->GetMessage() + u"\n";
  for (const auto& d : AResultat->Descendants()) r += d->GetMessage() + u"\n";
  return r;
}

// Every message of the load of ANom into ABase, raised or returned.
inline core::String ChargerBaseUtilisateurs(TNetBaseUtilisateurs& ABase, const core::String& ANom) {
  try {
    return MessagesChargement(ABase.LireBaseDepuisFichiers(ANom));
  } catch (core::EResultat& e) {
    return e.GetResultat() ? MessagesChargement(e.GetResultat()) : platform::U16(e.what());
  } catch (const std::exception& e) {
    return platform::U16(e.what());
  }
}

}  // namespace formats::shared::essai
