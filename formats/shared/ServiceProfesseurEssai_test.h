#pragma once
// A teacher service for the tests: every operation does nothing (the
// generated null service), but the creation of a full teacher and the change
// of a teacher-edition password, which are recorded and can raise; the
// creation gives the number the test chose.
#include <stdexcept>

#include "model/contracts/ServicesNuls.h"

namespace model::contracts {

class TServiceProfesseurEssai : public core::TObjetInterfacable, public TServiceProfesseurNul {
 public:
  TServiceProfesseurEssai() : core::TObjetInterfacable(true) {}

  int Creations = 0, ChangementsMotDePasse = 0;
  bool LeverALaCreation = false, LeverAuChangement = false;
  core::Cardinal DernierNumero = 0;
  core::String DernierMotDePasse;
  bool DernierMasquer = true;
  core::Cardinal NombreDoccurencesRecu = 0;
  core::String NomRecu = u"?", PrenomRecu = u"?";
  core::Cardinal NumeroARendre = 0;

  void CreerAvecInfosCompletAvecAuthEtContraintesDef(
      const core::String& ANom, const core::String& APrenom, const core::String&, const core::String&,
      core::Cardinal ANombreDoccurences, core::Cardinal, core::Cardinal, const core::String&, core::Cardinal,
      const core::TypeDuree&, const core::TypeDuree&, const core::TypeDuree&, const core::TypeDuree&,
      const core::TypeDuree&, const core::TypeDuree&, const core::TypeDuree&, const core::TypeDuree&, bool, bool,
      core::Cardinal, core::Cardinal, core::TDateTime, const core::String&, const core::String&, core::Cardinal,
      const core::String&, const core::String&, core::TDateTime, double, core::Cardinal, core::Cardinal,
      core::Cardinal, core::Cardinal, const core::String&, core::Cardinal, core::Cardinal, core::Cardinal,
      core::Cardinal, core::Cardinal, core::Cardinal, core::Cardinal, TypeSupport, core::TDateTime, core::TDateTime,
      core::TDateTime, core::Cardinal, const core::String&, const core::String&, bool, const core::String&,
      core::TDateTime, const std::array<core::Word, 11>&, bool, bool, core::Cardinal& ANumeroCree) override {
    ++Creations;
    NombreDoccurencesRecu = ANombreDoccurences;
    if (LeverALaCreation) throw std::runtime_error("service indisponible");
    NomRecu = ANom;
    PrenomRecu = APrenom;
    ANumeroCree = NumeroARendre;
  }
  void ModifierMotDePasseBrisquet(core::Cardinal ANumeroProfesseur, const core::String& AMotDePasse,
                                  bool AMasquerLeMot) override {
    ++ChangementsMotDePasse;
    DernierNumero = ANumeroProfesseur;
    DernierMotDePasse = AMotDePasse;
    DernierMasquer = AMasquerLeMot;
    if (LeverAuChangement) throw std::runtime_error("refus");
  }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<IServiceProfesseur>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

}  // namespace model::contracts
