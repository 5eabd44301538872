#include "business/people/VlqNatureSanction.h"

#include "model/schoollife/TableVlq_Sanction.h"
#include "model/shared/TableQdr_ActeurDossier.h"

namespace business::people {

namespace {

using model::schoollife::TXiNatureSanction;
using model::schoollife::TypeSanction;
using G = TypeGenreSanction;

TBaseXiVlq& B(const char* AOperation) { return BaseXiVlqCourante(AOperation); }

const TypeNatureSanction* Lire(const char* AOperation, Cardinal ANumero) {
  const TXiNatureSanction* t = B(AOperation).XiNatureSanction();
  return t && ANumero ? t->Lire(ANumero) : nullptr;
}

// What a missing kind answers for its genre.
constexpr G kGenreInconnu = G::GS_Autre_Exclusion;

}  // namespace

Cardinal TNatureSanction::GetArticleNumero(Cardinal A_IBase, const String& ALibelle) {
  TXiNatureSanction* t = BaseXiVlqDeRang(A_IBase, "TNatureSanction.GetArticleNumero").XiNatureSanction();
  if (!t) return 0;
  TypeNatureSanction cle;
  cle.Libelle = model::shared::TypeChaineCourte50(ALibelle);
  return ChercherParLibelle(t, t->IndexParLibelle(), cle, 1,
                            [&](const TypeNatureSanction& r) { return LibellesEgaux(String(r.Libelle), ALibelle); });
}

Cardinal TNatureSanction::GetArticleNumero(const String& ALibelle) {
  return GetArticleNumero(model::queries::TContexteBaseCourante::RangBaseCourante(), ALibelle);
}

bool TNatureSanction::Existe(const String& ALibelle) { return GetArticleNumero(ALibelle) != 0; }

TypeGenreSanction TNatureSanction::EstDeGenre(Cardinal ANumero) {
  const TypeNatureSanction* n = Lire("TNatureSanction.EstDeGenre", ANumero);
  return n ? n->GenreSanction : kGenreInconnu;
}

bool TNatureSanction::EstDeTypeExclusion(Cardinal ANumero) {
  const TypeNatureSanction* n = Lire("TNatureSanction.EstDeTypeExclusion", ANumero);
  return n && n->GenreSanction >= G::GS_ExclusionTemporaire && n->GenreSanction <= G::GS_ExclusionDP;
}

bool TNatureSanction::ArticleReference(Cardinal ANumero) {
  auto* t = B("TNatureSanction.ArticleReference").XiSanction();
  return t && ANumero && !t->NumerosArticlesDeNatureSanctionNumero(ANumero).empty();
}

bool TNatureSanction::SuppressionArticleImpossible(Cardinal ANumero) {
  TXiNatureSanction* t = B("TNatureSanction.SuppressionArticleImpossible").XiNatureSanction();
  return t && (!t->EstSupprimable(ANumero) || ArticleReference(ANumero));
}

String TNatureSanction::StrLibelle(Cardinal ANumero) {
  const TypeNatureSanction* n = Lire("TNatureSanction.StrLibelle", ANumero);
  return n ? String(n->Libelle) : String();
}

bool TNatureSanction::LeGenreNatureSanctionNumeroEstModifiable(Cardinal ANumero) {
  TBaseXiVlq& b = B("TNatureSanction.LeGenreNatureSanctionNumeroEstModifiable");
  TXiNatureSanction* t = b.XiNatureSanction();
  const TypeNatureSanction* n = t && ANumero ? t->Lire(ANumero) : nullptr;
  if (!n || !t->EstModifiable(ANumero)) return false;
  switch (n->GenreSanction) {
    case G::GS_Autre_Sanction:
      return true;
    case G::GS_Autre_Exclusion: {
      // Once one of its sanctions has a period or a length, the kind stays
      // an exclusion.
      auto* sanctions = b.XiSanction();
      if (!sanctions) return true;
      for (const Cardinal s : sanctions->NumerosArticlesDeNatureSanctionNumero(ANumero)) {
        const TypeSanction& r = *sanctions->Lire(s);
        if (r.DateDebut != 0 || r.Duree != 0) return false;
      }
      return true;
    }
    default:
      return false;
  }
}

bool ParcourirNaturesSanction(const TRappelParcours& ARappel) {
  return ParcourirTable(B("ParcourirNaturesSanction").XiNatureSanction(), ARappel);
}

TypeGenreSanction GenreSanctionDeNatureNumero(Cardinal ANumero) {
  const TypeNatureSanction* n = Lire("GenreSanctionDeNatureNumero", ANumero);
  return n ? n->GenreSanction : kGenreInconnu;
}

String StrNomActeurDossierNumero(Cardinal ANumero) {
  const auto* t = B("StrNomActeurDossierNumero").XiActeurDossier();
  const auto* a = t && ANumero ? t->Lire(ANumero) : nullptr;
  return a ? a->Nom : String();
}

String StrNomActeurDossierCourant() {
  const auto* t = B("StrNomActeurDossierCourant").XiActeurDossier();
  return t && t->NumArticleCourant ? t->ArticleCourant.Nom : String();
}

}  // namespace business::people
