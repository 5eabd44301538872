#include "services/shared/ResultatBase.h"

#include "core/ChainesRessources.h"

namespace services::shared {

using core::DeclarerRessourceChaine;
using core::kModuleProgramme;
using core::TRessourceChaine;

namespace {
const TRessourceChaine RS_ErreurSuppressionPartielle = DeclarerRessourceChaine(
    {kModuleProgramme, 14101, u"ResultatBase_RS_ErreurSuppressionPartielle",
     u"Erreur(s) lors de la suppression d'un tableau d'articles"});
const TRessourceChaine RS_ErreurModificationPartielle = DeclarerRessourceChaine(
    {kModuleProgramme, 14102, u"ResultatBase_RS_ErreurModificationPartielle",
     u"Erreur(s) lors de la modification d'un tableau d'articles"});
const TRessourceChaine RS_ErreurCreationPartielle = DeclarerRessourceChaine(
    {kModuleProgramme, 14103, u"ResultatBase_RS_ErreurCreationPartielle",
     u"Erreur(s) lors de la création d'un tableau d'articles"});
const TRessourceChaine RS_ErreurAnnulationTraitementAvecErreur = DeclarerRessourceChaine(
    {kModuleProgramme, 14104, u"ResultatBase_RS_ErreurAnnulationTraitementAvecErreur",
     u"Erreur sur traitement comptabilisée dans les Echecs"});
const TRessourceChaine RS_ErreurAnnulationTraitementSansErreur = DeclarerRessourceChaine(
    {kModuleProgramme, 14105, u"ResultatBase_RS_ErreurAnnulationTraitementSansErreur",
     u"Erreur sur traitement comptabilisée dans les Succes"});
const TRessourceChaine RS_ErreurDroitsInsuffisants = DeclarerRessourceChaine(
    {kModuleProgramme, 14106, u"ResultatBase_RS_ErreurDroitsInsuffisants", u"Droits insuffisants"});
const TRessourceChaine RS_ErreurSuppressionElementImpossible = DeclarerRessourceChaine(
    {kModuleProgramme, 14107, u"ResultatBase_RS_ErreurSuppressionElementImpossible",
     u"Erreur(s) lors de la suppression d'un article"});
const TRessourceChaine RS_ErreurModificationElementImpossible = DeclarerRessourceChaine(
    {kModuleProgramme, 14108, u"ResultatBase_RS_ErreurModificationElementImpossible", u"Modification impossible"});
const TRessourceChaine RS_ErreurModificationElementParDefautImpossible = DeclarerRessourceChaine(
    {kModuleProgramme, 14109, u"ResultatBase_RS_ErreurModificationElementParDefautImpossible",
     u"C'est un article par défaut !!"});
const TRessourceChaine RS_ErreurFichierLettreOriginaleInexistant = DeclarerRessourceChaine(
    {kModuleProgramme, 14110, u"ResultatBase_RS_ErreurFichierLettreOriginaleInexistant",
     u"Le modèle original de la lettre type est introuvable sur le disque."});
const TRessourceChaine RS_ErreurRepertoireLettresOriginalesInexistant = DeclarerRessourceChaine(
    {kModuleProgramme, 14111, u"ResultatBase_RS_ErreurRepertoireLettresOriginalesInexistant",
     u"Le répertoire contenant les lettres types originales n'existe pas."});
}  // namespace

String TResultatBaseSuppressionTableauPartielle::GetMessage() { return core::ChargerChaine(RS_ErreurSuppressionPartielle); }
String TResultatBaseModificationTableauPartielle::GetMessage() { return core::ChargerChaine(RS_ErreurModificationPartielle); }
String TResultatBaseCreationTableauPartielle::GetMessage() { return core::ChargerChaine(RS_ErreurCreationPartielle); }
String TResultatBaseAnnulationTraitementAvecErreur::GetMessage() {
  return core::ChargerChaine(RS_ErreurAnnulationTraitementAvecErreur);
}
String TResultatBaseAnnulationTraitementSansErreur::GetMessage() {
  return core::ChargerChaine(RS_ErreurAnnulationTraitementSansErreur);
}
String TResultatBaseDroitsInsuffisants::GetMessage() { return core::ChargerChaine(RS_ErreurDroitsInsuffisants); }
String TResultatBaseSuppressionElementImpossible::GetMessage() {
  return core::ChargerChaine(RS_ErreurSuppressionElementImpossible);
}
String TResultatBaseModificationElementImpossible::GetMessage() {
  return core::ChargerChaine(RS_ErreurModificationElementImpossible);
}
String TResultatBaseModificationElementParDefautImpossible::GetMessage() {
  return core::ChargerChaine(RS_ErreurModificationElementParDefautImpossible);
}
String TResultatLettreOriginaleInexistante::GetMessage() {
  return core::ChargerChaine(RS_ErreurFichierLettreOriginaleInexistant);
}
String TResultatRepertoireLettresOriginalesInexistant::GetMessage() {
  return core::ChargerChaine(RS_ErreurRepertoireLettresOriginalesInexistant);
}

bool TResultatBaseDroitsInsuffisants::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<IResultatBaseDroitsInsuffisants>(this, AIID, AObjet) ||
         TResultatBaseAnnulationTraitementAvecErreur::GetInterfacePropre(AIID, AObjet);
}

namespace {
template <class C>
TRef<objectdb::IGestionResultatOperationTableau> Nouveau() {
  return TRef<objectdb::IGestionResultatOperationTableau>(core::CreerRef<C>());
}
}  // namespace

TRef<objectdb::IGestionResultatOperationTableau> CreerResultatSuppressionTableau() {
  return Nouveau<TResultatBaseSuppressionTableauPartielle>();
}
TRef<objectdb::IGestionResultatOperationTableau> CreerResultatModificationTableau() {
  return Nouveau<TResultatBaseModificationTableauPartielle>();
}
TRef<objectdb::IGestionResultatOperationTableau> CreerResultatCreationTableau() {
  return Nouveau<TResultatBaseCreationTableauPartielle>();
}

void DeclarerResultatsBase() {
  using core::TObjetSerialisable;
  TObjetSerialisable::Declarer<TResultatBaseSuppressionTableauPartielle>();
  TObjetSerialisable::Declarer<TResultatBaseModificationTableauPartielle>();
  TObjetSerialisable::Declarer<TResultatBaseCreationTableauPartielle>();
  TObjetSerialisable::Declarer<TResultatBaseAnnulationTraitementAvecErreur>();
  TObjetSerialisable::Declarer<TResultatBaseAnnulationTraitementSansErreur>();
  TObjetSerialisable::Declarer<TResultatBaseDroitsInsuffisants>();
  TObjetSerialisable::Declarer<TResultatBaseSuppressionElementImpossible>();
  TObjetSerialisable::Declarer<TResultatBaseModificationElementImpossible>();
  TObjetSerialisable::Declarer<TResultatBaseModificationElementParDefautImpossible>();
}

namespace {
const bool kDeclares = (DeclarerResultatsBase(), true);
}  // namespace

}  // namespace services::shared
