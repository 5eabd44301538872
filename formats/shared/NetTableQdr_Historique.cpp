#include "formats/shared/NetTableQdr_Historique.h"

#include "core/SerialiseurParametres.h"
#include "objectdb/ObjetsReseau.h"

namespace formats::shared {

using P = TypeProduitQuorvel;

// ---- CLASSEHISTORIQUE ----

TRef<core::ISerialisateurParametre> TNetClasseHistoriqueZKTAvant17_0_0::CreerSerialisateur(
    const TypeInfosArticle& AInfos) {
  if (AInfos.ChampsContigus)
    return core::CreerSerialisateurParametre(&core::DescriptionDe<TypeNetClasseHistoriqueZKTAvant17_0_0>());
  return TRef<core::ISerialisateurParametre>(core::CreerRef<core::TSerialisateurParametreRaw>(kTailleBrute));
}

void TNetClasseHistoriqueZKTAvant17_0_0::LireContenu(core::IFormatter* AFormatter, TRef<core::IErreur>& AErreur) {
  if (FNbArticles > 0)
    throw objectdb::EExceptionLectureFichier(core::FormaterMessage(
        u"%s : le format %s ne contient aucun article lisible", {FNomDonnee, ClassName()}));
  TNetXiQdr::LireContenu(AFormatter, AErreur);
}

TRef<core::IErreur> TNetClasseHistoriqueZKTAvant17_0_0::DeserialiserArticle_(core::TConteneurParametre*, void*,
                                                                             TypeNetCommande) {
  throw objectdb::EExceptionLectureFichier(
      core::FormaterMessage(u"%s : le format %s ne contient aucun article lisible", {FNomDonnee, ClassName()}));
}

// ---- registration ----

QUORVEL_INSTANCIER(ClasseHistorique, u"CLASSEHISTORIQUE",
                   RegleLue<TNetClasseHistoriqueZKTAvant17_0_0>(P::Tzq_ZKT, &VersionAvantDe<17, 0, 0>))
QUORVEL_INSTANCIER(EleveHistorique, u"ELEVEHISTORIQUE")
QUORVEL_INSTANCIER(ProfesseurHistorique, u"PROFESSEURHISTORIQUE")

// ---- converters ----

void TConvertisseurRessourceHistorique::AjouterTranslation(Cardinal AAncienneValeur, Cardinal ANouvelleValeur,
                                                           bool AHistorique) {
  core::TTranslateurCardinal::AjouterTranslation(AAncienneValeur, ANouvelleValeur);
  FDictionnaireHistorique[AAncienneValeur] = AHistorique;
}

void TConvertisseurRessourceHistorique::ModifierTranslation(Cardinal AAncienneValeur, Cardinal ANouvelleValeur,
                                                            bool AHistorique) {
  core::TTranslateurCardinal::ModifierTranslation(AAncienneValeur, ANouvelleValeur);
  FDictionnaireHistorique[AAncienneValeur] = AHistorique;
}

TypeRessourceHistorique TConvertisseurRessourceHistorique::TranslaterRessource(Cardinal AAncienneValeur) {
  TypeRessourceHistorique r;
  r.IdentRessource = Translater(AAncienneValeur);
  if (r.IdentRessource != 0) {
    const auto it = FDictionnaireHistorique.find(AAncienneValeur);
    r.Historique = it != FDictionnaireHistorique.end() && it->second;
  }
  return r;
}

void TConvertisseurClasseHistorique::AjouterInfosResurrection(Cardinal AAncienneValeur,
                                                              const TypeInfosResurrectionClasse& AInfos) {
  if (!FDictionnaireInfosResurrection.emplace(AAncienneValeur, AInfos).second) throw core::EDoublonsNonAutorises();
}

TypeInfosResurrectionClasse TConvertisseurClasseHistorique::InfosResurrection(Cardinal AAncienneValeur) const {
  const auto it = FDictionnaireInfosResurrection.find(AAncienneValeur);
  return it == FDictionnaireInfosResurrection.end() ? TypeInfosResurrectionClasse{} : it->second;
}

}  // namespace formats::shared
