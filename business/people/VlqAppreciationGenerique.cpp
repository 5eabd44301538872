#include "business/people/VlqAppreciationGenerique.h"

#include "core/Chaines.h"

namespace business::people {

namespace {

using model::assessment::TXiAppreciationGenerique;

TXiAppreciationGenerique* Table(const char* AOperation) {
  return BaseXiVlqCourante(AOperation).XiAppreciationGenerique();
}

}  // namespace

Cardinal TAppreciationGenerique::GetArticleNumero(Cardinal ANumeroFamilleGenerique, Cardinal ANumeroProfesseur,
                                                  const String& ALibelle) {
  TXiAppreciationGenerique* t = Table("TAppreciationGenerique.GetArticleNumero");
  if (!t) return 0;
  // The key trimmed, so that blanks before the text do not move the search.
  String libelle = ALibelle;
  core::TMethodesChaine::CompterEtEnleverLesBlancsAuDebutEtALaFin(libelle);
  TypeAppreciationGenerique cle;
  cle.NumeroFamilleGenerique = ANumeroFamilleGenerique;
  cle.NumeroProfesseur = ANumeroProfesseur;
  cle.Libelle = libelle;
  return ChercherParLibelle(t, t->IndexParFamilleProfesseurEtLibelle(), cle, 3,
                            [&](const TypeAppreciationGenerique& r) {
                              return r.NumeroFamilleGenerique == ANumeroFamilleGenerique &&
                                     r.NumeroProfesseur == ANumeroProfesseur && LibellesEgaux(r.Libelle, libelle);
                            });
}

Cardinal TAppreciationGenerique::GetArticleNumero(const TypeAppreciationGenerique& AAppreciationGenerique) {
  return GetArticleNumero(model::queries::TContexteBaseCourante::RangBaseCourante(), AAppreciationGenerique);
}

Cardinal TAppreciationGenerique::GetArticleNumero(Cardinal A_IBase,
                                                  const TypeAppreciationGenerique& AAppreciationGenerique) {
  TXiAppreciationGenerique* t =
      BaseXiVlqDeRang(A_IBase, "TAppreciationGenerique.GetArticleNumero").XiAppreciationGenerique();
  if (!t) return 0;
  // The index ignores case; the wording found must be the one given.
  const Cardinal n = t->NumeroArticleDeFamilleProfesseurEtLibelle(
      AAppreciationGenerique.NumeroFamilleGenerique, AAppreciationGenerique.NumeroProfesseur,
      AAppreciationGenerique.Libelle);
  const TypeAppreciationGenerique* a = n ? t->Lire(n) : nullptr;
  return a && a->Libelle == AAppreciationGenerique.Libelle ? n : 0;
}

TCardinalDynArray TAppreciationGenerique::GetListeArticlesDeFamilleGeneriquePourProfesseur(
    Cardinal ANumeroFamilleGenerique, Cardinal ANumeroProfesseur, bool AAvecArticlesSPR) {
  TXiAppreciationGenerique* t = Table("TAppreciationGenerique.GetListeArticlesDeFamilleGeneriquePourProfesseur");
  TCardinalDynArray r;
  if (!t) return r;
  for (const Cardinal n : t->NumerosArticlesDeFamilleGeneriqueNumero(ANumeroFamilleGenerique)) {
    const Cardinal p = t->Lire(n)->NumeroProfesseur;
    if (p == ANumeroProfesseur || (AAvecArticlesSPR && p == 0)) r.push_back(n);
  }
  return r;
}

TCardinalDynArray TAppreciationGenerique::GetListeArticles() {
  TXiAppreciationGenerique* t = Table("TAppreciationGenerique.GetListeArticles");
  return t ? t->NumerosArticles() : TCardinalDynArray();
}

String TAppreciationGenerique::StrLibelle(Cardinal ANumero) {
  return Table("TAppreciationGenerique.StrLibelle")->Get(ANumero).Libelle;
}

}  // namespace business::people
