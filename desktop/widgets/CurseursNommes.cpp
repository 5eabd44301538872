#include "desktop/widgets/CurseursNommes.h"

#include <QImage>
#include <QPixmap>
#include <map>
#include <string>

#include "desktop/widgets/KxDessin.h"
#include "desktop/widgets/Ressources.h"

namespace desktop::widgets {

const TCurseurNomme kCurseursNommes[kNombreCurseursNommes] = {
    {"CurseurClicDroit", 2, 1, 1},
    {"CurseurDoubleClic", 1, 1, 1},
    {"CurseurFlecheAvecPoigneeVersLeBas", 3, 1, 1},
    {"CurseurFlecheAvecPoigneeVersLeHaut", 4, 1, 1},
    {"CurseurFlecheAvecPoigneeDoubleVerticale", 5, 1, 1},
    {"CurseurFlecheAvecPoigneeVersLaDroite", 6, 1, 1},
    {"CurseurFlecheAvecPoigneeVersLaGauche", 7, 1, 1},
    {"CurseurFlecheAvecPoigneeDoubleHorizontale", 8, 1, 1},
    {"CurDeplacerFichier", 9, 1, 1},
    {"CurRangerFichier", 10, 1, 1},
    {"CurDetruireFichier", 11, 1, 1},
    {"CurseurAbsence", 12, 1, 1},
    {"CurseurRetard", 13, 1, 1},
    {"CurseurEclusion", 14, 1, 1},
    {"CurseurSensInterdit", 15, 1, 1},
    {"CurseurPinceau", 16, 1, 1},
    {"CurseurPinceauBleu", 17, 1, 1},
    {"CurseurPinceauBleuClair", 20, 1, 1},
    {"CurseurPinceauMagenta", 18, 1, 1},
    {"CurseurPinceauViolet", 19, 1, 1},
    {"CurseurPinceauOrange", 21, 1, 1},
    {"CurseurPinceauRouge", 22, 1, 1},
    {"CurseurPinceauVert", 23, 1, 1},
    {"CurseurCliclong", 24, 1, 1},
    {"CurseurMainOuverte", 25, 1, 1},
    {"CurseurCreationCours", 26, 1, 1},
    {"CurseurInfirmerie", 27, 1, 1},
    {"CurseurClic", 28, 1, 1},
    {"CurseurPinceauGris", 29, 1, 1},
    {"CurseurAssistantActive", 30, 1, 1},
    {"CurseurPeriodeCloturee", 31, 1, 1},
};

namespace {

struct TTableCurseurs {
  core::Integer Utilisations = 0;
  core::Integer Inscriptions = 0;
  std::map<int, QCursor> Curseurs;
};

TTableCurseurs& Table() {
  static TTableCurseurs t;
  return t;
}

}  // namespace

void InscrireCurseursNommes() {
  TTableCurseurs& t = Table();
  if (t.Utilisations == 0) {
    ++t.Inscriptions;
    for (const TCurseurNomme& c : kCurseursNommes) {
      const auto octets = OctetsRessourceImage(std::string(c.Nom));
      QImage image;
      if (octets)
        image.loadFromData(reinterpret_cast<const uchar*>(octets->data()), static_cast<int>(octets->size()));
      if (image.isNull()) {
        t.Curseurs.erase(c.Numero);
        continue;
      }
      // Fuchsia is the transparent colour of the pictures.
      const QImage a = AvecCouleurTransparente(image, VersQColor(clFuchsia));
      t.Curseurs.insert_or_assign(c.Numero, QCursor(QPixmap::fromImage(a), c.HotSpotX, c.HotSpotY));
    }
  }
  ++t.Utilisations;
}

void RelacherCurseursNommes() { --Table().Utilisations; }

core::Integer NombreUtilisationsCurseurs() { return Table().Utilisations; }
core::Integer NombreInscriptionsCurseurs() { return Table().Inscriptions; }

QCursor CurseurProgramme(int ANumero) {
  const auto& c = Table().Curseurs;
  const auto it = c.find(ANumero);
  return it == c.end() ? QCursor(Qt::ArrowCursor) : it->second;
}

bool CurseurEnregistre(int ANumero) { return Table().Curseurs.count(ANumero) != 0; }

}  // namespace desktop::widgets
