#include "basefiles/CorrectionsApresChargement.h"

#include <utility>
#include <vector>

#include "core/InterfacesApplication.h"
#include "platform/ContexteProcessus.h"
#include "platform/Texte.h"

namespace basefiles {

namespace {

struct TCorrection {
  std::string Nom;
  TCorrectionApresChargement Executer;
};

std::vector<TCorrection>& Corrections() {
  static platform::EtatProcessus<std::vector<TCorrection>> c("basefiles.CorrectionsApresChargement");
  return *c;
}

}  // namespace

void AjouterCorrectionApresChargement(std::string ANom, TCorrectionApresChargement ACorrection) {
  if (!ACorrection) return;
  for (TCorrection& c : Corrections())
    if (c.Nom == ANom) {
      c.Executer = std::move(ACorrection);
      return;
    }
  Corrections().push_back({std::move(ANom), std::move(ACorrection)});
}

void RetirerCorrectionApresChargement(const std::string& ANom) {
  std::erase_if(Corrections(), [&](const TCorrection& c) { return c.Nom == ANom; });
}

void ExecuterCorrectionsApresChargement(objectdb::TNetBase& ABase) {
  // A copy: a correction may join another one for the next load.
  const std::vector<TCorrection> corrections = Corrections();
  for (const TCorrection& c : corrections) {
    try {
      c.Executer(ABase);
    } catch (...) {
      core::JournaliserExceptionIgnoree(u"Base", u"Correction après chargement : " + platform::U16(c.Nom));
    }
  }
}

std::vector<std::string> NomsCorrectionsApresChargement() {
  std::vector<std::string> noms;
  for (const TCorrection& c : Corrections()) noms.push_back(c.Nom);
  return noms;
}

}  // namespace basefiles
