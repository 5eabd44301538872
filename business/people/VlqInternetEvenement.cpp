#include "business/people/VlqInternetEvenement.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Calendrier.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"

namespace business::people {

namespace {

model::shared::TXiInternetEvenement& Evenements(const char* AOperation) {
  return *BaseXiVlqCourante(AOperation).XiInternetEvenement();
}

String Jour(TDateTime ADate) { return core::TMethodesCalendrier::DateAuFormat(ADate, u"dd mmmm"); }

// "h:mm": the hours without a leading zero.
String Heure(TDateTime AHeure) {
  int h = 0, m = 0, s = 0, ms = 0;
  platform::DecoderHeure(AHeure - std::floor(AHeure), h, m, s, ms);
  return platform::U16(std::to_string(h) + ":" + (m < 10 ? "0" : "") + std::to_string(m));
}

}  // namespace

bool TInternetEvenement::EstUnConseilDeClasse(const TypeInternetEvenement& AArticle) {
  return AArticle.Genre == model::shared::TypeGenreInternetEvenement::GIE_ConseilDeClasse;
}

bool TInternetEvenement::EstUnConseilDeClasse(Cardinal ANumero) {
  const auto* r = Evenements("TInternetEvenement.EstUnConseilDeClasse").Lire(ANumero);
  return r && EstUnConseilDeClasse(*r);
}

bool TInternetEvenement::EstModifiable(const TypeInternetEvenement& AArticle) { return !EstUnConseilDeClasse(AArticle); }

bool TInternetEvenement::EstModifiable(Cardinal ANumero) {
  const auto* r = Evenements("TInternetEvenement.EstModifiable").Lire(ANumero);
  return !r || EstModifiable(*r);
}

String TInternetEvenement::StrTitre(Cardinal ANumero) {
  return Evenements("TInternetEvenement.StrTitre").Get(ANumero).Titre.VersChaine();
}

String TInternetEvenement::StrPeriode(Cardinal ANumero) {
  return StrPeriodeEvenement(Evenements("TInternetEvenement.StrPeriode").Get(ANumero));
}

String StrPeriodeEvenement(const TypeInternetEvenement& AArticle) {
  String texte;
  if (AArticle.DateDeDebut != AArticle.DateDeFin) {
    texte = u"Du " + Jour(AArticle.DateDeDebut);
    if (!AArticle.SansHoraire) texte += u" à " + Heure(AArticle.HeureDeDebut);
    texte += u" au " + Jour(AArticle.DateDeFin);
    if (!AArticle.SansHoraire) texte += u" à " + Heure(AArticle.HeureDeFin);
  } else if (!AArticle.SansHoraire) {
    const String debut = Heure(AArticle.HeureDeDebut), fin = Heure(AArticle.HeureDeFin);
    texte = debut == fin ? u"A " + debut : u"De " + debut + u" à " + fin;
  }
  std::replace(texte.begin(), texte.end(), u':', u'h');
  return texte;
}

}  // namespace business::people
