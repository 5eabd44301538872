#include "ecrans/SaisiePort.h"

#include "bureau/KxSkinListe.h"
#include "bureau/Saisies.h"
#include "linkmanager/VclSaisiePort.h"

namespace ecrans {

namespace {

bureau::TSimpleDataType GenreSaisie(bool AEntier) {
  return AEntier ? bureau::TSimpleDataType::sftInteger : bureau::TSimpleDataType::sftString;
}

constexpr auto kLongueur = static_cast<core::Integer>(linkmanager::kLongueurMaxSaisiePort);

// The entry's text is checked on a copy: the caller's value moves only when accepted.
bool Conclure(bool ASaisi, core::String ATexte, core::Integer AProtocole, core::String& AValeur) {
  if (!linkmanager::ConclureSaisiePort(ASaisi, ATexte, AProtocole)) return false;
  AValeur = std::move(ATexte);
  return true;
}

}  // namespace

bool SaisirPort(core::String& AValeur, core::Integer AProtocole, bureau::TKxSkinListe& AListe, core::Integer ACol,
                core::Integer ARow, bool AEntier) {
  core::String texte = AValeur;
  ui::TypeToucheDeValidation touche{};
  const bool saisi = bureau::SaisirDansCellule(AListe.Liste(), GenreSaisie(AEntier), ACol, ARow, kLongueur, true,
                                               false, bureau::ValidationParRetour, touche, texte);
  return Conclure(saisi, std::move(texte), AProtocole, AValeur);
}

bool SaisirPort(core::String& AValeur, core::Integer AProtocole, QWidget& AControle, const QRect& ARect, bool AEntier) {
  core::String texte = AValeur;
  ui::TypeToucheDeValidation touche{};
  const bool saisi = bureau::SaisirDansRectangle(AControle, GenreSaisie(AEntier), ARect, kLongueur, true, false, true,
                                                 bureau::ValidationParRetour, touche, texte);
  return Conclure(saisi, std::move(texte), AProtocole, AValeur);
}

}  // namespace ecrans
