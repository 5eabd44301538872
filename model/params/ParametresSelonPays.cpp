#include "model/params/ParametresSelonPays.h"

#include "platform/ContexteProcessus.h"

namespace model::params {

TContexteInstallation& TContexteInstallation::Courant() {
  static platform::EtatProcessus<TContexteInstallation> contexte("model.params.ContexteInstallation");
  return *contexte;
}

void InitialiserParametresSelonPays(TypeParametresSelonPays& AParametres) {
  static const char16_t* const kIndicatifs[kDernierPays + 1] = {u"+33", u"+39", u"+32", u"+41",
                                                                u"+31", u"+49", u"+44", u"+212"};
  AParametres = TypeParametresSelonPays{};
  AParametres.JoursLibresDef[static_cast<size_t>(TypeDemiJournee::ApresMidi)][2] = true;
  const TypePays pays = PaysDeLInstallation();
  if (pays > kDernierPays) return;
  AParametres.IndicatifTelephoniqueDef = kIndicatifs[pays];
  switch (pays) {
    case 1:
      AParametres.PlacesParSequenceDef = 1;
      AParametres.QuotiteProfesseurParDefautDef = core::TypeDuree{0};
      AParametres.NombreSemainesParDefaut = 33;
      AParametres.JoursLibresDef = {};
      break;
    case 5:
      AParametres.PlacesParSequenceDef = 4;
      AParametres.SequencesParJourDef = 8;
      break;
    default:
      break;
  }
}

TypeParametresSelonPays ParametresSelonPays() {
  TypeParametresSelonPays p;
  InitialiserParametresSelonPays(p);
  return p;
}

void InitialiserParametresGrilleNouvelleBase(TypeParametresGrilleNouvelleBase& AParametres) {
  const TypeParametresSelonPays pays = ParametresSelonPays();
  AParametres.PlacesParSequence = pays.PlacesParSequenceDef;
  AParametres.SequencesParJour = pays.SequencesParJourDef;
  AParametres.DureeSequence = core::TypeDuree::DepuisFraction(1, 24);
  AParametres.PremierJourSemaine = 2;
  AParametres.JoursOuvres = {true, true, true, true, true, true, false};
}

}  // namespace model::params
