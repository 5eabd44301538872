#include "business/people/VlqInternetRelationActualitePublic.h"

#include "business/people/VlqInternetRelationPublic.h"

namespace business::people {

namespace {

namespace rp = relationpublic;
using TTable = model::schoollife::TXiInternetRelationActualitePublic;

TTable& Relations(const char* AOperation) { return *BaseXiVlqCourante(AOperation).XiInternetRelationActualitePublic(); }

}  // namespace

Cardinal TInternetRelationActualitePublic::GetArticleNumero(Cardinal ANumeroActualite, Cardinal ANumeroPublic,
                                                            TypeGenreInternetPublic AGenrePublic) {
  return Relations("TInternetRelationActualitePublic.GetArticleNumero")
      .NumeroArticleDInternetActualiteEtPublic(ANumeroActualite, AGenrePublic, ANumeroPublic);
}

Cardinal TInternetRelationActualitePublic::GetArticleNumero(Cardinal A_IBase, Cardinal ANumeroActualite,
                                                            Cardinal ANumeroPublic, TypeGenreInternetPublic AGenrePublic) {
  return BaseXiVlqDeRang(A_IBase, "TInternetRelationActualitePublic.GetArticleNumero")
      .XiInternetRelationActualitePublic()
      ->NumeroArticleDInternetActualiteEtPublic(ANumeroActualite, AGenrePublic, ANumeroPublic);
}

bool TInternetRelationActualitePublic::Existe(Cardinal ANumeroActualite, Cardinal ANumeroPublic,
                                              TypeGenreInternetPublic AGenrePublic) {
  return GetArticleNumero(ANumeroActualite, ANumeroPublic, AGenrePublic) != 0;
}

bool TInternetRelationActualitePublic::ActualiteEstLu(Cardinal ANumeroActualite, Cardinal ANumeroPublic,
                                                      TypeGenreInternetPublic AGenrePublic) {
  TTable& t = Relations("TInternetRelationActualitePublic.ActualiteEstLu");
  const auto* r = t.Lire(t.NumeroArticleDInternetActualiteEtPublic(ANumeroActualite, AGenrePublic, ANumeroPublic));
  return r && r->ActualiteLu;
}

TCardinalDynArray TInternetRelationActualitePublic::GetTableauActualitesDePublic(Cardinal ANumeroPublic,
                                                                                 TypeGenreInternetPublic AGenrePublic) {
  return rp::CiblesDePublic(Relations("TInternetRelationActualitePublic.GetTableauActualitesDePublic"), ANumeroPublic,
                            AGenrePublic);
}

TCardinalDynArray TInternetRelationActualitePublic::GetTableauPublicsDActualite(Cardinal ANumeroActualite,
                                                                                TypeGenreInternetPublic AGenrePublic) {
  return rp::PublicsDeCible(Relations("TInternetRelationActualitePublic.GetTableauPublicsDActualite"),
                            ANumeroActualite, AGenrePublic);
}

Cardinal TInternetRelationActualitePublic::GetNbrActualitesLusDePublic(Cardinal ANumeroActualite,
                                                                       TypeGenreInternetPublic AGenrePublic) {
  TTable& t = Relations("TInternetRelationActualitePublic.GetNbrActualitesLusDePublic");
  Cardinal nombre = 0;
  for (const Cardinal n : rp::RelationsDeCibleEtGenre(t, ANumeroActualite, AGenrePublic))
    if (t.Lire(n)->ActualiteLu) ++nombre;
  return nombre;
}

TCardinalDynArray TInternetRelationActualitePublic::GetTableauRelationsDeGenrePublic(TypeGenreInternetPublic AGenrePublic) {
  TTable& t = Relations("TInternetRelationActualitePublic.GetTableauRelationsDeGenrePublic");
  TypeInternetRelationActualitePublic cle;
  cle.GenrePublic = AGenrePublic;
  return t.IndexParGenrePublic()->TrouverNumeros(cle, 1);
}

TCardinalDynArray TInternetRelationActualitePublic::GetTableauRelationsDActualiteNumero(Cardinal ANumero,
                                                                                        TypeGenreInternetPublic AGenrePublic) {
  return rp::RelationsDeCibleEtGenre(Relations("TInternetRelationActualitePublic.GetTableauRelationsDActualiteNumero"),
                                     ANumero, AGenrePublic);
}

Cardinal TInternetRelationActualitePublic::GetNbrDActualites(Cardinal ANumeroActualite) {
  return static_cast<Cardinal>(Relations("TInternetRelationActualitePublic.GetNbrDActualites")
                                   .NumerosArticlesDInternetActualiteNumero(ANumeroActualite)
                                   .size());
}

Cardinal TInternetRelationActualitePublic::GetNbrDActualites(Cardinal ANumeroActualite,
                                                             TypeGenreInternetPublic AGenrePublic) {
  return static_cast<Cardinal>(GetTableauRelationsDActualiteNumero(ANumeroActualite, AGenrePublic).size());
}

String TInternetRelationActualitePublic::StrInfos(const TypeInternetRelationActualitePublic& AArticle) {
  return rp::StrInfos(AArticle.Ident);
}

String TInternetRelationActualitePublic::StrInfos(Cardinal ANumero) {
  return rp::StrInfos(Relations("TInternetRelationActualitePublic.StrInfos").Get(ANumero).Ident);
}

}  // namespace business::people
