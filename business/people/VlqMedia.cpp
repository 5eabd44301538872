#include "business/people/VlqMedia.h"

#include "core/Traduction.h"

namespace business::people {

namespace {

using model::schoollife::TXiMedia;

// Positions of the kinds in kClesMedias.
enum class TGenreMedia : size_t { Telephone, Courrier, Fax, Mail, Entretien, SMS };

String TexteDuGenre(TGenreMedia AGenre) {
  return core::Traduire(model::schoollife::kClesMedias[static_cast<size_t>(AGenre)].CleLibelle);
}

bool EstDuGenre(const TypeMedia& AMedia, TGenreMedia AGenre) {
  return LibellesEgaux(String(AMedia.Libelle), TexteDuGenre(AGenre));
}

TXiMedia* Table(const char* AOperation) { return BaseXiVlqCourante(AOperation).XiMedia(); }

const TypeMedia* Lire(const char* AOperation, Cardinal ANumero) {
  const TXiMedia* t = Table(AOperation);
  return t && ANumero ? t->Lire(ANumero) : nullptr;
}

bool NumeroDuGenre(const char* AOperation, Cardinal ANumero, TGenreMedia AGenre) {
  const TypeMedia* m = Lire(AOperation, ANumero);
  return m && EstDuGenre(*m, AGenre);
}

TCardinalDynArray ArticlesDeSens(const char* AOperation, bool AEnvoi) {
  TCardinalDynArray r;
  const TXiMedia* t = Table(AOperation);
  if (!t) return r;
  ParcourirIndexAvecCurseur(*t, t->IndexParLibelleEtEnvoi(), [&](Cardinal n, const TypeMedia& m) {
    if (m.Envoi == AEnvoi) r.push_back(n);
    return false;
  });
  return r;
}

Cardinal PremierEnvoiDuGenre(const char* AOperation, TGenreMedia AGenre) {
  const TXiMedia* t = Table(AOperation);
  for (const Cardinal n : ArticlesDeSens(AOperation, true))
    if (EstDuGenre(*t->Lire(n), AGenre)) return n;
  return 0;
}

}  // namespace

Cardinal TMedia::GetArticleNumero(const TypeMedia& AMedia) {
  return GetArticleNumero(model::queries::TContexteBaseCourante::RangBaseCourante(), AMedia);
}

Cardinal TMedia::GetArticleNumero(Cardinal A_IBase, const TypeMedia& AMedia) {
  TXiMedia* t = BaseXiVlqDeRang(A_IBase, "TMedia.GetArticleNumero").XiMedia();
  if (!t) return 0;
  return ChercherParLibelle(t, t->IndexParLibelleEtEnvoi(), AMedia, 2, [&](const TypeMedia& r) {
    return r.Envoi == AMedia.Envoi && LibellesEgaux(String(r.Libelle), String(AMedia.Libelle));
  });
}

bool TMedia::Existe(const TypeMedia& AMedia) { return GetArticleNumero(AMedia) != 0; }

TCardinalDynArray TMedia::GetTableauArticlesEnvoi() { return ArticlesDeSens("TMedia.GetTableauArticlesEnvoi", true); }

TCardinalDynArray TMedia::GetTableauArticlesReception() {
  return ArticlesDeSens("TMedia.GetTableauArticlesReception", false);
}

String TMedia::StrLibelle(Cardinal ANumero) {
  const TypeMedia* m = Lire("TMedia.StrLibelle", ANumero);
  return m ? String(m->Libelle) : String();
}

bool TGestionMedia::EstUnEnvoi(Cardinal ANumero) {
  const TypeMedia* m = Lire("TGestionMedia.EstUnEnvoi", ANumero);
  return m && m->Envoi;
}

#define QUORVEL_GENRE_MEDIA(Nom, Genre)                                                                      \
  bool TGestionMedia::EstDeType##Nom(const TypeMedia& AMedia) { return EstDuGenre(AMedia, TGenreMedia::Genre); } \
  bool TGestionMedia::EstDeType##Nom(Cardinal ANumero) {                                                     \
    return NumeroDuGenre("TGestionMedia.EstDeType" #Nom, ANumero, TGenreMedia::Genre);                       \
  }
QUORVEL_GENRE_MEDIA(Telephone, Telephone)
QUORVEL_GENRE_MEDIA(Courrier, Courrier)
QUORVEL_GENRE_MEDIA(Fax, Fax)
QUORVEL_GENRE_MEDIA(Mail, Mail)
QUORVEL_GENRE_MEDIA(Entretien, Entretien)
QUORVEL_GENRE_MEDIA(SMS, SMS)
#undef QUORVEL_GENRE_MEDIA

Cardinal TGestionMedia::GetNumeroEnvoiCourrier() {
  return PremierEnvoiDuGenre("TGestionMedia.GetNumeroEnvoiCourrier", TGenreMedia::Courrier);
}

Cardinal TGestionMedia::GetNumeroEnvoiSMS() {
  return PremierEnvoiDuGenre("TGestionMedia.GetNumeroEnvoiSMS", TGenreMedia::SMS);
}

bool ParcourirMedias(const TRappelParcours& ARappel) { return ParcourirTable(Table("ParcourirMedias"), ARappel); }

Cardinal NumeroMediaSMS() {
  TXiMedia* t = Table("NumeroMediaSMS");
  const String sms = TexteDuGenre(TGenreMedia::SMS);
  Cardinal r = 0;
  ParcourirMedias([&] {
    if (String(t->ArticleCourant.Libelle) != sms) return false;
    r = t->NumArticleCourant;
    return true;
  });
  return r;
}

}  // namespace business::people
