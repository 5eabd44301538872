#include "desktop/screens/SaisiePort.h"

#include "desktop/widgets/KxSkinListe.h"
#include "desktop/widgets/Saisies.h"
#include "linkmanager/VclSaisiePort.h"

namespace desktop::screens {

namespace {

desktop::widgets::TSimpleDataType GenreSaisie(bool AEntier) {
  return AEntier ? desktop::widgets::TSimpleDataType::sftInteger : desktop::widgets::TSimpleDataType::sftString;
}

constexpr auto kLongueur = static_cast<core::Integer>(linkmanager::kLongueurMaxSaisiePort);

// The entry's text is checked on a copy: the caller's value moves only when accepted.
bool Conclure(bool ASaisi, core::String ATexte, core::Integer AProtocole, core::String& AValeur) {
  if (!linkmanager::ConclureSaisiePort(ASaisi, ATexte, AProtocole)) return false;
  AValeur = std::move(ATexte);
  return true;
}

}  // namespace

bool SaisirPort(core::String& AValeur, core::Integer AProtocole, desktop::widgets::TKxSkinListe& AListe, core::Integer ACol,
                core::Integer ARow, bool AEntier) {
  core::String texte = AValeur;
  desktop::rules::TypeToucheDeValidation touche{};
  const bool saisi = desktop::widgets::SaisirDansCellule(AListe.Liste(), GenreSaisie(AEntier), ACol, ARow, kLongueur, true,
                                               false, desktop::widgets::ValidationParRetour, touche, texte);
  return Conclure(saisi, std::move(texte), AProtocole, AValeur);
}

bool SaisirPort(core::String& AValeur, core::Integer AProtocole, QWidget& AControle, const QRect& ARect, bool AEntier) {
  core::String texte = AValeur;
  desktop::rules::TypeToucheDeValidation touche{};
  const bool saisi = desktop::widgets::SaisirDansRectangle(AControle, GenreSaisie(AEntier), ARect, kLongueur, true, false, true,
                                                 desktop::widgets::ValidationParRetour, touche, texte);
  return Conclure(saisi, std::move(texte), AProtocole, AValeur);
}

}  // namespace desktop::screens
