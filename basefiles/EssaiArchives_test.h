#pragma once
// Every external-file kind's main root under one folder, for the archive
// tests and benchmark: a key's folder is the root joined with the key.
#include <filesystem>

#include "app/ConfigurationFichierExterne.h"
#include "platform/Fichiers.h"
#include "platform/Texte.h"

namespace basefiles::essai {

class TRepertoiresArchivesEssai : public core::TObjetInterfacable, public virtual app::IRepertoiresFichiersExternes {
 public:
  explicit TRepertoiresArchivesEssai(std::filesystem::path ARacine)
      : core::TObjetInterfacable(true), FRacine(std::move(ARacine)) {}
  bool GetRepertoire(core::StringView ACle, core::String& ARepertoire) override {
    ARepertoire = platform::DepuisChemin(FRacine / platform::U8(ACle));
    return true;
  }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<app::IRepertoiresFichiersExternes>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  std::filesystem::path FRacine;
};

}  // namespace basefiles::essai
