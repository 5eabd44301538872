#include "services/product/ResultatBaseVlq.h"

#include "core/ChainesRessources.h"
#include "services/product/ExceptionFichierExistant.h"

namespace services::product {

using core::DeclarerRessourceChaine;
using core::kModuleProgramme;
using core::TRessourceChaine;

namespace {
const TRessourceChaine RS_ErreurLoginDejaUtilise = DeclarerRessourceChaine(
    {kModuleProgramme, 15101, u"ResultatBaseVlq_RS_ErreurLoginDejaUtilise", u"Cet identifiant est déjà utilisé !"});
const TRessourceChaine RS_ErreurFichierPhoto = DeclarerRessourceChaine(
    {kModuleProgramme, 15102, u"ResultatBaseVlq_RS_ErreurFichierPhoto",
     u"Erreur lors de la manipulation d'un fichier photo"});
const TRessourceChaine RS_ErreurCourrierFichierOriginalInexistant = DeclarerRessourceChaine(
    {kModuleProgramme, 15103, u"ResultatBaseVlq_RS_ErreurCourrierFichierOriginalInexistant",
     u"Le modèle original de la lettre type n'existe pas sur le disque."});
const TRessourceChaine RS_ErreurCourrierFichierCourrier = DeclarerRessourceChaine(
    {kModuleProgramme, 15104, u"ResultatBaseVlq_RS_ErreurCourrierFichierCourrier",
     u"Erreur lors de la manipulation d'un fichier courrier"});
const TRessourceChaine RS_ErreurLogiqueMetier = DeclarerRessourceChaine(
    {kModuleProgramme, 15105, u"ResultatBaseVlq_RS_ErreurLogiqueMetier", u"Erreur logique metier"});
}  // namespace

String TResultatBaseLoginDejaUtilise::GetMessage() { return core::ChargerChaine(RS_ErreurLoginDejaUtilise); }
String TResultatErreurFichierPhoto::GetMessage() { return core::ChargerChaine(RS_ErreurFichierPhoto); }
String TResultatCourrierModeleOriginalInexistant::GetMessage() {
  return core::ChargerChaine(RS_ErreurCourrierFichierOriginalInexistant);
}
String TResultatErreurFichierCourrier::GetMessage() { return core::ChargerChaine(RS_ErreurCourrierFichierCourrier); }
String TResultatErreurLogiqueMetier::GetMessage() { return core::ChargerChaine(RS_ErreurLogiqueMetier); }

void DeclarerResultatsVlq() {
  using core::TObjetSerialisable;
  TObjetSerialisable::Declarer<TResultatBaseLoginDejaUtilise>();
  TObjetSerialisable::Declarer<TResultatErreurFichierPhoto>();
  TObjetSerialisable::Declarer<TResultatCourrierModeleOriginalInexistant>();
  TObjetSerialisable::Declarer<TResultatErreurFichierCourrier>();
  TObjetSerialisable::Declarer<TResultatErreurLogiqueMetier>();
  core::EExceptionSerialisable::DeclarerMetaInfoClasse(TExceptionFichierExistant::ClasseStatique());
}

namespace {
const bool kDeclares = (DeclarerResultatsVlq(), true);
}  // namespace

}  // namespace services::product
