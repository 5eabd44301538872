#include "business/people/VlqLieuDossier.h"

namespace business::people {

namespace {

using model::shared::TXiLieuDossier;
using model::shared::TypeLieuDossier;

TXiLieuDossier* Table(const char* AOperation) { return BaseXiVlqCourante(AOperation).XiLieuDossier(); }

String Nom(const char* AOperation, Cardinal ANumero) {
  const TXiLieuDossier* t = Table(AOperation);
  const TypeLieuDossier* l = t && ANumero ? t->Lire(ANumero) : nullptr;
  return l ? l->Nom : String();
}

}  // namespace

String TLieuDossier::StrNom(Cardinal ANumero) { return Nom("TLieuDossier.StrNom", ANumero); }

TCardinalDynArray TListeLieuDossier::GetTableauArticlesDeGenre(TypeGenreLieuDossier AGenreLieu) {
  TXiLieuDossier* t = Table("TListeLieuDossier.GetTableauArticlesDeGenre");
  if (!t) return {};
  TypeLieuDossier cle;
  cle.GenreLieu = AGenreLieu;
  return t->IndexParGenreEtNom()->TrouverNumeros(cle, 1);
}

String StrNomLieuDossierNumero(Cardinal ANumero) { return Nom("StrNomLieuDossierNumero", ANumero); }

String StrNomLieuDossierCourant() {
  const TXiLieuDossier* t = Table("StrNomLieuDossierCourant");
  return t && t->NumArticleCourant ? t->ArticleCourant.Nom : String();
}

}  // namespace business::people
