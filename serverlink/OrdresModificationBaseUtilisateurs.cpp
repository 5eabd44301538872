#include "serverlink/OrdresModificationBaseUtilisateurs.h"

#include "core/Resultat.h"
#include "objectdb/NetXi.h"

namespace serverlink {

namespace {

template <class O>
core::TRef<core::IResultat> TraiterSurSaTable(O& AOrdre) {
  const objectdb::TCustomNetDonnee* donnee = AOrdre.NetDonnee();
  if (donnee && donnee->NomDonnee() != O::NomTable())
    throw objectdb::EExceptionNet(
        core::FormaterMessage(u"Ordre %s refusé : il nomme la donnée %s", {AOrdre.ClassName(), donnee->NomDonnee()}));
  return AOrdre.objectdb::TCommandeModification::TraiterOrdre();
}

template <class O>
std::unique_ptr<objectdb::TCommandeModificationArticle, core::TLibereur> Creer(objectdb::TNetXi* ANetXi,
                                                                               objectdb::TypeNetCommande ACommande,
                                                                               core::Cardinal ANumero) {
  return std::unique_ptr<objectdb::TCommandeModificationArticle, core::TLibereur>(
      core::Creer<O>(ANetXi, ACommande, ANumero).release());
}

const bool kOrdresDeclares = (DeclarerOrdresModificationBaseUtilisateurs(), true);

}  // namespace

const char16_t* TOrdreModificationUtilisateur::NomTable() { return kTableUtilisateurs; }
const char16_t* TOrdreModificationGroupeUtilisateurs::NomTable() { return kTableGroupesUtilisateurs; }
const char16_t* TOrdreModificationAffectationUtilisateur::NomTable() { return kTableAffectationsUtilisateurs; }
const char16_t* TOrdreModificationProfilServeur::NomTable() { return kTableProfilsServeurs; }

core::TRef<core::IResultat> TOrdreModificationUtilisateur::TraiterOrdre() { return TraiterSurSaTable(*this); }
core::TRef<core::IResultat> TOrdreModificationGroupeUtilisateurs::TraiterOrdre() { return TraiterSurSaTable(*this); }
core::TRef<core::IResultat> TOrdreModificationAffectationUtilisateur::TraiterOrdre() {
  return TraiterSurSaTable(*this);
}
core::TRef<core::IResultat> TOrdreModificationProfilServeur::TraiterOrdre() { return TraiterSurSaTable(*this); }

std::unique_ptr<objectdb::TCommandeModificationArticle, core::TLibereur> CreerOrdreModificationBaseUtilisateurs(
    objectdb::TNetXi* ANetXi, objectdb::TypeNetCommande ACommande, core::Cardinal ANumeroArticle) {
  const core::String nom = ANetXi ? ANetXi->NomDonnee() : core::String();
  if (nom == kTableUtilisateurs) return Creer<TOrdreModificationUtilisateur>(ANetXi, ACommande, ANumeroArticle);
  if (nom == kTableGroupesUtilisateurs)
    return Creer<TOrdreModificationGroupeUtilisateurs>(ANetXi, ACommande, ANumeroArticle);
  if (nom == kTableAffectationsUtilisateurs)
    return Creer<TOrdreModificationAffectationUtilisateur>(ANetXi, ACommande, ANumeroArticle);
  if (nom == kTableProfilsServeurs) return Creer<TOrdreModificationProfilServeur>(ANetXi, ACommande, ANumeroArticle);
  return Creer<objectdb::TCommandeModificationArticle>(ANetXi, ACommande, ANumeroArticle);
}

std::vector<core::TClasse> ClassesOrdresModificationBaseUtilisateurs() {
  return {TOrdreModificationUtilisateur::ClasseStatique(), TOrdreModificationGroupeUtilisateurs::ClasseStatique(),
          TOrdreModificationAffectationUtilisateur::ClasseStatique(),
          TOrdreModificationProfilServeur::ClasseStatique()};
}

void DeclarerOrdresModificationBaseUtilisateurs() {
  static const bool kDeclare = [] {
    core::TSerializable::Declarer<TOrdreModificationUtilisateur>();
    core::TSerializable::Declarer<TOrdreModificationGroupeUtilisateurs>();
    core::TSerializable::Declarer<TOrdreModificationAffectationUtilisateur>();
    core::TSerializable::Declarer<TOrdreModificationProfilServeur>();
    return true;
  }();
  (void)kDeclare;
}

}  // namespace serverlink
