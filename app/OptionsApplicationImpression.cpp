#include "app/OptionsApplicationImpression.h"

#include "platform/ContexteProcessus.h"

#include "core/DescriptionTypesMacros.h"

namespace app {

using core::DeclOption;

TypeOptionsApplicationImpression& OptionsApplicationImpression() {
  static platform::EtatProcessus<TypeOptionsApplicationImpression> o("app.OptionsApplicationImpression");
  return *o;
}

const TypeOptionsApplicationImpression& OptionsApplicationImpressionParDefaut() {
  static const TypeOptionsApplicationImpression d;
  return d;
}

void ReinitialiserOptionsApplicationImpression() { OptionsApplicationImpression() = OptionsApplicationImpressionParDefaut(); }

QUORVEL_ATTRIBUTS(TypeOptionsApplicationImpressionParametres) {
  DeclOption(d, u"InfosLecture", u"Informations de lecture des parametres d'impression utilisateurs");
  DeclOption(d, u"Reinitialisation", u"Réinitialisation des parametres à chaque ouverture de fiche");
}
QUORVEL_DECRIRE_RECORD(TypeOptionsApplicationImpressionParametres, InfosLecture, Reinitialisation)

QUORVEL_ATTRIBUTS(TypeOptionsApplicationImpression) {
  core::DeclNomOptions(d, u"Options Velmare Impression");
  DeclOption(d, u"TraceCadre", u"trace les cadres d'impression");
  DeclOption(d, u"ExportICal", u"Permettre l'export ical");
  DeclOption(d, u"AvecLoginMDP", u"Force la présence des logins et mot de passe sur les fiches identités");
}
QUORVEL_DECRIRE_RECORD(TypeOptionsApplicationImpression, TraceCadre, ExportICal, AvecLoginMDP, Parametres)

const core::TDescriptionType& DescriptionDeOptions(TypeOptionsApplicationImpression*) {
  return core::DescriptionDe<TypeOptionsApplicationImpression>();
}

}  // namespace app
