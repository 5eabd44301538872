#include "desktop/print/CommandesImpression.h"

#include <QInputDialog>
#include <QStringList>

#include "core/BoiteMessage.h"
#include "desktop/print/FicheApercuImp.h"
#include "desktop/widgets/KxFrame.h"
#include "desktop/widgets/TexteQt.h"
#include "platform/ContexteProcessus.h"

namespace desktop::print {

namespace {

using ::print::TypeCibleRapport;
using ::print::graphs::TChoixGraphe;
using ::print::graphs::TRapportGraphe;

std::optional<core::Cardinal> ChoisirDansUneListe(const QString& ATitre, const std::vector<TChoixGraphe>& AChoix) {
  QStringList libelles;
  for (const TChoixGraphe& c : AChoix) libelles << desktop::widgets::Q(c.Libelle);
  bool ok = false;
  const QString choisi =
      QInputDialog::getItem(desktop::widgets::FenetrePrincipale(), ATitre, ATitre, libelles, 0, false, &ok);
  if (!ok) return std::nullopt;
  const auto i = libelles.indexOf(choisi);
  return i < 0 ? std::nullopt : std::optional<core::Cardinal>(AChoix[static_cast<size_t>(i)].Numero);
}

int Imprimer(const QString& ATitre, const std::vector<TChoixGraphe>& AChoix,
             TRapportGraphe (*ACreer)(core::Cardinal, TypeCibleRapport), TypeCibleRapport ACible) {
  if (AChoix.empty()) {
    core::AfficherBoiteMessage(true, u"Aucune base n'est charg\u00E9e : rien \u00E0 imprimer.", u"Impression",
                               core::TZkTMsgDlgType::MDTInformation, 8);
    return core::mrCancel;
  }
  const TChoisirGraphe& choisir = RoutineChoisirGraphe();
  const auto numero = choisir ? choisir(ATitre, AChoix) : ChoisirDansUneListe(ATitre, AChoix);
  if (!numero) return core::mrCancel;
  TRapportGraphe r = ACreer(*numero, ACible);
  if (!r.Rapport) return core::mrCancel;
  return TFicheApercuImp::Afficher(*r.Rapport, ACible);
}

}  // namespace

TChoisirGraphe& RoutineChoisirGraphe() {
  static platform::EtatProcessus<TChoisirGraphe> r("bureau.CommandesImpression.Choisir");
  return *r;
}

int ImprimerGrapheClasse(TypeCibleRapport ACible) {
  return Imprimer(QStringLiteral("Graphe des r\u00E9sultats d'une classe"), ::print::graphs::ClassesAImprimer(),
                  &::print::graphs::CreerRapportGrapheClasse, ACible);
}

int ImprimerRadarEleve(TypeCibleRapport ACible) {
  return Imprimer(QStringLiteral("Graphe en radar d'un \u00E9l\u00E8ve"), ::print::graphs::ElevesAImprimer(),
                  &::print::graphs::CreerRapportRadarEleve, ACible);
}

void AjouterMenuImpression(QMenuBar& AMenu, const std::function<bool()>& AAutoriser) {
  QMenu* menu = AMenu.addMenu(QStringLiteral("&Impression"));
  menu->setObjectName(QStringLiteral("MenuImpression"));
  struct TCommande {
    const char* Nom;
    QString Texte;
    int (*Lancer)(TypeCibleRapport);
    TypeCibleRapport Cible;
  };
  const TCommande commandes[] = {
      {"CmdGrapheClasse", QStringLiteral("Imprimer le graphe des r\u00E9sultats d'une &classe..."),
       &ImprimerGrapheClasse, TypeCibleRapport::impCibleImprimante},
      {"CmdGrapheClassePDF", QStringLiteral("Graphe des r\u00E9sultats d'une classe en P&DF..."), &ImprimerGrapheClasse,
       TypeCibleRapport::impCiblePDF},
      {"CmdRadarEleve", QStringLiteral("Imprimer le graphe en &radar d'un \u00E9l\u00E8ve..."), &ImprimerRadarEleve,
       TypeCibleRapport::impCibleImprimante},
      {"CmdRadarElevePDF", QStringLiteral("Graphe en radar d'un \u00E9l\u00E8ve en PD&F..."), &ImprimerRadarEleve,
       TypeCibleRapport::impCiblePDF},
  };
  for (const TCommande& c : commandes) {
    QAction* a = menu->addAction(c.Texte);
    a->setObjectName(QLatin1String(c.Nom));
    QObject::connect(a, &QAction::triggered, menu, [c, AAutoriser] {
      if (AAutoriser && !AAutoriser()) return;
      // The preview's result only tells whether it printed; the user saw it.
      c.Lancer(c.Cible);
    });
  }
}

}  // namespace desktop::print
