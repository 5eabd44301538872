#include "desktop/screens/EcranClient.h"

#include <QApplication>
#include <algorithm>
#include <QCloseEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>

#include "desktop/widgets/GestionSkin.h"
#include "desktop/widgets/KxDessin.h"
#include "desktop/widgets/Ressources.h"
#include "desktop/widgets/KxMessages.h"
#include "desktop/widgets/KxPopupMenu.h"
#include "desktop/widgets/Saisies.h"
#include "desktop/widgets/TexteQt.h"
#include "desktop/widgets/ZkTStringList.h"
#include "core/Traduction.h"
#include "linkmanager/VclSaisiePort.h"
#include "platform/Texte.h"
#include "serverlink/KxClientServeur.h"
#include "desktop/rules/EtatSaisie.h"

namespace desktop::screens {

using core::Integer;
using core::String;
using linkmanager::TypeColonneDirecte;

namespace {

using desktop::widgets::Q;
QString T(const char16_t* ACle) { return Q(core::Traduire(ACle)); }

QRect R(const platform::TRect& r) { return {r.Left, r.Top, r.Width(), r.Height()}; }

void Gras(QWidget* w) {
  QFont f = w->font();
  f.setBold(true);
  w->setFont(f);
}

}  // namespace

std::function<void()>& TEcranClient::TerminerApplication() {
  static std::function<void()> terminer = [] { QCoreApplication::quit(); };
  return terminer;
}

TEcranClient::TEcranClient(linkmanager::TEnvironnementEcranClient e, core::TMulticastEventsManager* AGestionnaire,
                           QWidget* AParent)
    : QWidget(AParent),
      core::TObjetInterfacable(false),
      FGestionnaireEvenements(AGestionnaire),
      FControleur(std::move(e)) {
  setObjectName(QStringLiteral("EcranClient"));
  // The controls.
  MenuBarre = new QMenuBar(this);
  MenuClient = MenuBarre->addMenu(QStringLiteral("&Connexion"));
  CmdActiverClient = MenuClient->addAction(QString());
  N1Debut = MenuClient->addSeparator();
  CmdConnexion = MenuClient->addAction(QString());
  CmdModifierLesParametresDeConnexion = MenuClient->addAction(QString());
  N2Debut = MenuClient->addSeparator();
  CmdQuitter = MenuClient->addAction(QStringLiteral("&Quitter"));
  CmdQuitter->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  MenuAssistance = MenuBarre->addMenu(QStringLiteral("Assistance"));
  // The client panel under the menu holds the rest; the skinned lists take
  // their skin from it.
  PanelClient = new desktop::widgets::TKxbsControleSkinnable(this);
  PanelClient->setObjectName(QStringLiteral("PanelClient"));
  MenuBarre->raise();
  QWidget* const client = PanelClient;
  PanelTitre = new QLabel(client);
  LabelTitreVELMARE = new QLabel(client);
  ZkTPanelOmbre1 = new QWidget(client);
  ZkTPanelOmbre1->setAutoFillBackground(true);
  PuceTitreConnections = new QLabel(client);
  PuceTitreConnexionsDirectes = new QLabel(client);
  ListeConnections = new desktop::widgets::TKxSkinListe(client);
  ListeConnections->setObjectName(QStringLiteral("ListeConnections"));
  ListeConnexionsDirectes = new desktop::widgets::TKxSkinListe(client);
  ListeConnexionsDirectes->setObjectName(QStringLiteral("ListeConnexionsDirectes"));
  PanelSaisiePortDEnvoiUDP = new QPushButton(client);
  PanelSaisiePortDEnvoiUDP->setFlat(true);
  BtnDefaut = new QPushButton(client);
  BtnConnection = new QPushButton(client);
  BtnCreerRaccourci = new QPushButton(QStringLiteral("Cr\u00E9er un raccourci"), client);

  // FormCreate.
  BtnDefaut->setText(T(u"EcnClientReinitialiserPortUDP"));
  CmdModifierLesParametresDeConnexion->setText(T(u"EcnClientModifParamConnexion"));
  BtnConnection->setText(T(u"EcnClientConnection"));
  CmdConnexion->setText(T(u"EcnClientConnection"));
  MenuAssistance->menuAction()->setVisible(false);
  N1Debut->setVisible(false);
  CmdActiverClient->setVisible(false);
  CmdConnexion->setEnabled(false);
  BtnCreerRaccourci->setVisible(true);
  FControleur.Creer();
  CmdModifierLesParametresDeConnexion->setVisible(FControleur.ParametresConnexionVisibles());
  PanelSaisiePortDEnvoiUDP->setEnabled(FControleur.Editable());
  BtnDefaut->setVisible(FControleur.Editable());
  DefinirColonnes();
  ConnectionOk = false;
  if (auto skin = desktop::widgets::ObtenirGestionSkin()) PanelClient->SetKxSkinData(skin->GetSkinDataPrincipal());

  QObject::connect(CmdQuitter, &QAction::triggered, this, [this] { close(); });
  QObject::connect(CmdConnexion, &QAction::triggered, this, [this] { SeConnecterAuServeurSelectionne(); });
  QObject::connect(BtnConnection, &QPushButton::clicked, this, [this] { SeConnecterAuServeurSelectionne(); });
  QObject::connect(BtnCreerRaccourci, &QPushButton::clicked, this,
                   [this] { FControleur.CreerRaccourciServeurSelectionne(); });
  QObject::connect(CmdModifierLesParametresDeConnexion, &QAction::triggered, this,
                   [this] { AfficherParametresConnexionClient(*this); });
  QObject::connect(PanelSaisiePortDEnvoiUDP, &QPushButton::pressed, this, [this] {
    if (desktop::rules::FonctionSaisieEnCours()) FSaisieQuitteeParSouris = true;
  });
  QObject::connect(PanelSaisiePortDEnvoiUDP, &QPushButton::clicked, this, [this] { SaisirPortUdp(); });
  QObject::connect(BtnDefaut, &QPushButton::clicked, this, [this] {
    FControleur.ReinitialiserPortUdp();
    SetTextePort(FControleur.PortUdp());
  });
  Disposer();
}

TEcranClient::~TEcranClient() {
  if (FAbonne && FGestionnaireEvenements)
    FGestionnaireEvenements->Event<linkmanager::TEvenementGestionClient>().Remove(
        linkmanager::TEvenementGestionClient::De<&TEcranClient::SurEvenementClient>(this));
  FControleur.Detruire();
}

bool TEcranClient::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<linkmanager::IEcranClient>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

void TEcranClient::Disposer() {
  const int l = width();
  PanelClient->setGeometry(0, 0, l, height());
  MenuBarre->setGeometry(0, 0, l, 22);
  LabelTitreVELMARE->setGeometry(8, 26, l - 16, 20);
  PanelTitre->setGeometry(8, 48, l - 16, 22);
  ZkTPanelOmbre1->setGeometry(8, 70, l - 16, 2);
  PuceTitreConnections->setGeometry(8, 78, l - 16, 18);
  ListeConnections->setGeometry(8, 98, 752, 190);
  PuceTitreConnexionsDirectes->setGeometry(8, 296, l - 16, 18);
  ListeConnexionsDirectes->setGeometry(8, 316, 500, 190);
  PanelSaisiePortDEnvoiUDP->setGeometry(520, 316, 120, 24);
  BtnDefaut->setGeometry(520, 346, 200, 24);
  BtnConnection->setGeometry(l - 316, 520, 150, 28);
  BtnCreerRaccourci->setGeometry(l - 160, 520, 150, 28);
}

void TEcranClient::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Disposer();
  AjusterColonnesDirectes();
}

void TEcranClient::DefinirColonnes() {
  auto& p = *ListeConnections;
  (void)p.SupprimerColonnes(false);
  const auto dp = linkmanager::TControleurEcranClient::DispositionServeursPresents();
  const char16_t* titres[] = {u"EcnClientPoste", u"EcnClientNomBase", u"EcnClientVersion"};
  for (int i = 0; i < 3; ++i) {
    p.DefinirColonne(
        String(1, static_cast<char16_t>(u'1' + i)), dp.Largeurs[static_cast<size_t>(i)],
        desktop::rules::TZkTDrawCellProcObj([this, t = titres[i]](desktop::rules::TListeAbstraite&, Integer, Integer, platform::TRect& r,
                                                       desktop::rules::TListZkTDrawState) {
          if (QPainter* c = ListeConnections->Liste().Canvas()) {
            QFont f = c->font();
            f.setBold(true);
            c->setFont(f);
            desktop::widgets::DessinerTexteDansCellule(c, R(r), 2, 2, T(t), desktop::widgets::DT_CENTER);
          }
        }),
        desktop::rules::TZkTDrawCellProcObj(nullptr),
        desktop::rules::TZkTDrawCellProcObj([this](desktop::rules::TListeAbstraite&, Integer ACol, Integer ARow, platform::TRect& r,
                                       desktop::rules::TListZkTDrawState) { DessinerPresent(ACol, ARow, r); }),
        desktop::rules::TZkTEditCellProcObj([this](desktop::rules::TListeAbstraite&, Integer, Integer, desktop::rules::TypeToucheDeValidation&,
                                       bool& AContinuer) {
          AContinuer = false;
          SeConnecterAuServeurSelectionne();
        }));
  }
  p.SetZkTOptions(desktop::rules::AvecModification);
  p.SetRowCount(dp.RowCount + 1);
  p.SetFixedRows(dp.FixedRows);
  // A server's cells show they can be chosen; titles do not.
  p.OnMouseMove = [](desktop::widgets::TKxSkinListe& l, Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
    desktop::widgets::TZkTStringList& liste = l.Liste();
    Integer col = -1, ligne = -1;
    liste.MouseToCell(X, Y, col, ligne);
    const bool donnee =
        col >= liste.FixedCols() && col < liste.ColCount() && ligne >= liste.FixedRows() && ligne < liste.RowCount();
    if (donnee)
      liste.Curseur = QCursor(Qt::PointingHandCursor);
    else
      liste.Curseur.reset();
  };
  p.SurSelection = [this](desktop::widgets::TKxSkinListe&) {
    FControleur.SelectionnerServeursPresents(Selection(*ListeConnections));
    if (ListeConnections->Liste().NombreLignesSelectionnees() > 0) ListeConnexionsDirectes->Liste().DeselectionnerLignes();
    AppliquerSelection();
  };
  DefinirColonnesDirectes();
}

void TEcranClient::DefinirColonnesDirectes() {
  auto& d = *ListeConnexionsDirectes;
  (void)d.SupprimerColonnes(false);
  const auto dd = FControleur.DispositionServeursDirects();
  const String titres[] = {core::Traduire(u"EcnClientAdresseIPOuDomaine"), core::Traduire(u"EcnClientPortTCP"),
                           u"D\u00E9signation du serveur"};
  for (int i = 0; i < 3; ++i) {
    d.DefinirColonne(
        String(1, static_cast<char16_t>(u'1' + i)), dd.Largeurs[static_cast<size_t>(i)],
        desktop::rules::TZkTDrawCellProcObj([this, t = titres[i]](desktop::rules::TListeAbstraite&, Integer, Integer, platform::TRect& r,
                                                       desktop::rules::TListZkTDrawState) {
          if (QPainter* c = ListeConnexionsDirectes->Liste().Canvas())
            desktop::widgets::DessinerTexteDansCellule(c, R(r), 2, 2, Q(t), desktop::widgets::DT_CENTER);
        }),
        desktop::rules::TZkTDrawCellProcObj([this](desktop::rules::TListeAbstraite&, Integer ACol, Integer ARow, platform::TRect& r,
                                       desktop::rules::TListZkTDrawState) { DessinerDirect(ACol, ARow, r); }),
        desktop::rules::TZkTDrawCellProcObj([this](desktop::rules::TListeAbstraite&, Integer ACol, Integer ARow, platform::TRect& r,
                                       desktop::rules::TListZkTDrawState) { DessinerDirect(ACol, ARow, r); }),
        desktop::rules::TZkTEditCellProcObj([this](desktop::rules::TListeAbstraite&, Integer ACol, Integer ARow,
                                       desktop::rules::TypeToucheDeValidation& ATouche,
                                       bool& AContinuer) { EditerDirect(ACol, ARow, ATouche, AContinuer); }));
  }
  desktop::rules::TZkTOptions options = desktop::rules::AvecMultiSelec;
  if (dd.AvecCreation) options |= desktop::rules::AvecCreation;
  if (dd.AvecSuppression) options |= desktop::rules::AvecSuppression;
  if (dd.AvecModification) options |= desktop::rules::AvecModification;
  d.SetZkTOptions(options);
  d.SetRowCount(dd.RowCount);
  d.SetFixedRows(dd.FixedRows);
  d.SetLibelleCreationCourt(core::Traduire(u"VlqConstNouveau"));
  d.SetLibelleCreationLong(u"Saisie d'un nouveau serveur VELMARE");
  d.SurSelection = [this](desktop::widgets::TKxSkinListe&) {
    FControleur.SelectionnerServeursDirects(Selection(*ListeConnexionsDirectes));
    if (ListeConnexionsDirectes->Liste().NombreLignesSelectionnees() > 0) ListeConnections->Liste().DeselectionnerLignes();
    AppliquerSelection();
  };
  d.SurSuppression = [this](desktop::widgets::TKxSkinListe&) { SupprimerSelection(); };
  // A row's hover text is its description, cut or not.
  d.SetShowHint(true);
  d.SurAccederHint = [this](desktop::widgets::TKxSkinListe&, core::Cardinal, core::Cardinal ANumero, String&, Integer&) {
    const auto s = FControleur.ServeurDirect(static_cast<Integer>(ANumero));
    return s ? Q(s->Designation) : QString();
  };
  d.SurAutoriserHint = [](desktop::widgets::TKxSkinListe&, core::Cardinal, const String&) { return true; };
  if (!FMenuDirect) {
    FMenuDirect = new desktop::widgets::TKxPopupMenu(this);
    FMenuDirect->SetOnInitBeforePopup([this](QObject*) { PreparerMenuDirect(); });
  }
  d.SetPopupMenu(FMenuDirect);
  AjusterColonnesDirectes();
}

void TEcranClient::AjusterColonnesDirectes() {
  if (!ListeConnexionsDirectes) return;
  auto& d = *ListeConnexionsDirectes;
  if (d.Liste().Colonnes().TotalColCount() < 3) return;
  const Integer autres = d.LargeurColonneParNom(u"2") + d.LargeurColonneParNom(u"3");
  const Integer libre = d.Liste().width() - autres - 4;
  if (libre > 0) d.DefinirLargeurColonneParNom(u"1", libre);
}

std::vector<Integer> TEcranClient::Selection(desktop::widgets::TKxSkinListe& L) const {
  std::vector<Integer> r;
  const auto n = static_cast<Integer>(L.Liste().NombreLignesSelectionnees());
  for (Integer i = 1; i <= n; ++i) r.push_back(L.Liste().LigneSelectionnee(i));
  return r;
}

void TEcranClient::DessinerPresent(Integer ACol, Integer ARow, platform::TRect& ARect) {
  QPainter* c = ListeConnections->Liste().Canvas();
  if (!c) return;
  const Integer numero = ARow - ListeConnections->FixedRows() + 1;
  const auto cellule = FControleur.CelluleServeurPresent(numero, ACol + 1);
  QFont f = c->font();
  f.setItalic(cellule.Italique);
  c->setFont(f);
  QRect r = R(ARect);
  if (cellule.Fusionnee) {
    if (ACol + 1 == 3) return;  // drawn with column 2
    r.setWidth(ListeConnections->LargeurColonneParNom(u"2") + ListeConnections->LargeurColonneParNom(u"3"));
  }
  desktop::widgets::DessinerTexteDansCellule(c, r, 2, 2, Q(cellule.Texte), desktop::widgets::DT_LEFT);
}

void TEcranClient::DessinerDirect(Integer ACol, Integer ARow, platform::TRect& ARect) {
  QPainter* c = ListeConnexionsDirectes->Liste().Canvas();
  if (!c) return;
  const Integer numero = ARow - ListeConnexionsDirectes->FixedRows() + 1;
  String texte;
  if (numero < 1) {
    const auto& s = FControleur.ServeurIPSaisi();
    if (ACol == 0) texte = s.NomMachine;
    if (ACol == 1) texte = s.NomPort;
  } else if (const auto s = FControleur.ServeurDirect(numero)) {
    texte = ACol == 0 ? String(s->NomMachine) : ACol == 1 ? String(s->NomPort) : String(s->Designation);
  }
  desktop::widgets::DessinerTexteDansCellule(c, R(ARect), 2, 2, Q(texte), desktop::widgets::DT_LEFT);
}

void TEcranClient::EditerDirect(Integer ACol, Integer ARow, desktop::rules::TypeToucheDeValidation& ATouche, bool& AContinuer) {
  AContinuer = false;
  const auto colonne = static_cast<TypeColonneDirecte>(ACol + 1);
  const Integer numero = ARow - ListeConnexionsDirectes->FixedRows() + 1;
  const bool creation = numero < 1;
  String texte = FControleur.DebuterSaisie(colonne, creation ? 0 : numero);
  FSaisieQuitteeParSouris = false;
  bool valide = false;
  while (!valide) {
    if (!desktop::widgets::SaisirDansCellule(ListeConnexionsDirectes->Liste(), desktop::widgets::TSimpleDataType::sftString, ACol, ARow,
                                   static_cast<Integer>(linkmanager::TControleurEcranClient::LongueurMaxSaisie(colonne)),
                                   true, colonne != TypeColonneDirecte::Port, desktop::widgets::ValidationParRetourOuTabulation,
                                   ATouche, texte))
      return;
    core::Cardinal article = 0;
    valide = FControleur.ValiderSaisie(colonne, creation ? 0 : numero, texte, article);
    if (valide && article) {
      const bool cree = creation;
      ActualiserListeConnections();
      auto& l = ListeConnexionsDirectes->Liste();
      l.DeselectionnerLignes();
      l.AjouterSelection(FControleur.LigneServeurDirect(article));
      if (cree) ActualiserApresChangementParametres();
    }
    if (!valide && colonne == TypeColonneDirecte::Port) return;  // a refused port changes nothing
  }
  AContinuer = creation && colonne != TypeColonneDirecte::Designation && !FSaisieQuitteeParSouris;
  ListeConnexionsDirectes->Invalidate();
}

QMenu* TEcranClient::MenuDirect() const { return FMenuDirect; }

void TEcranClient::PreparerMenuDirect() {
  QMenu* menu = MenuDirect();
  menu->clear();
  const String texte = FControleur.TexteMenuSuppression(ListeConnexionsDirectes->Liste().NombreLignesSelectionnees());
  if (!texte.empty())
    QObject::connect(menu->addAction(Q(texte)), &QAction::triggered, this, [this] { SupprimerSelection(); });
}

void TEcranClient::SupprimerSelection() {
  if (FControleur.SupprimerServeurs(Selection(*ListeConnexionsDirectes))) {
    ListeConnexionsDirectes->Liste().DeselectionnerLignes();
    ActualiserListeConnections();
  }
}

void TEcranClient::AppliquerSelection() {
  const bool possible = FControleur.ConnexionPossible();
  BtnConnection->setEnabled(possible);
  CmdConnexion->setEnabled(possible);
  BtnCreerRaccourci->setEnabled(possible);
}

void TEcranClient::ActualiserListeConnections() {
  ListeConnections->SetRowCount(ListeConnections->FixedRows() + std::max<Integer>(FControleur.NbServeursPresents(), 0));
  ListeConnexionsDirectes->SetRowCount(ListeConnexionsDirectes->FixedRows() + FControleur.NbServeursDirects());
  FControleur.SelectionnerServeursPresents(Selection(*ListeConnections));
  if (ListeConnexionsDirectes->Liste().NombreLignesSelectionnees() > 0)
    FControleur.SelectionnerServeursDirects(Selection(*ListeConnexionsDirectes));
  AppliquerSelection();
  ListeConnections->Invalidate();
  ListeConnexionsDirectes->Invalidate();
}

void TEcranClient::ActualiserSelonEtatDuClient() {
  CmdActiverClient->setText(Q(FControleur.LibelleActivationClient()));
  PanelSaisiePortDEnvoiUDP->setEnabled(FControleur.Editable());
  BtnDefaut->setVisible(FControleur.Editable());
  const bool actives = FControleur.ListesActives();
  ListeConnections->setEnabled(actives);
  ListeConnexionsDirectes->setEnabled(actives);
}

void TEcranClient::ActualiserApresChangementParametres() {
  SetTextePort(FControleur.PortUdp());
  DefinirColonnesDirectes();
  ActualiserListeConnections();
  ActualiserSelonEtatDuClient();
}

void TEcranClient::SetTextePort(const String& ATexte) { PanelSaisiePortDEnvoiUDP->setText(Q(ATexte)); }

void TEcranClient::SaisirPortUdp() {
  if (!PanelSaisiePortDEnvoiUDP->isEnabled()) return;
  String texte = FControleur.PortUdp();
  bool saisi = false;
  if (SaisiePortUdp) {
    saisi = SaisiePortUdp(texte);
  } else {
    desktop::rules::TypeToucheDeValidation touche{};
    saisi = desktop::widgets::SaisirDansRectangle(*PanelSaisiePortDEnvoiUDP, desktop::widgets::TSimpleDataType::sftString,
                                        PanelSaisiePortDEnvoiUDP->rect(),
                                        static_cast<Integer>(linkmanager::kLongueurMaxSaisiePort), true, true, false,
                                        desktop::widgets::ValidationParRetour, touche, texte);
  }
  if (!linkmanager::ConclureSaisiePort(saisi, texte, 0)) return;
  SetTextePort(texte);
  FControleur.ChangerPortUdp(texte);
  ActualiserListeConnections();
  ActualiserSelonEtatDuClient();
}

void TEcranClient::SeConnecterAuServeurSelectionne() {
  if (FControleur.SeConnecterAuServeurSelectionne() == linkmanager::TypeResultatConnexion::Connecte)
    ConnectionOk = true;
}

void TEcranClient::SurEvenementClient(linkmanager::IGestionClient*, linkmanager::TypeEvenementGestionClient AEvt) {
  if (AEvt == linkmanager::TypeEvenementGestionClient::EGC_ChangementServeursPresents) ActualiserListeConnections();
}

void TEcranClient::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  setWindowTitle(Q(FControleur.Environnement().TitreFenetre ? FControleur.Environnement().TitreFenetre() : String()));
  LabelTitreVELMARE->setText(T(u"EcnClientTitreVelmareNet"));
  if (auto skin = desktop::widgets::ObtenirGestionSkin()) {
    core::TJeuxCouleurs jeux{};
    skin->GetJeuxCouleursSkin(0, jeux);
    QPalette palette = ZkTPanelOmbre1->palette();
    palette.setColor(QPalette::Window, desktop::widgets::VersQColor(jeux.CouleurFoncee));
    ZkTPanelOmbre1->setPalette(palette);
  }
  PuceTitreConnections->setText(QStringLiteral("  ") + T(u"EcnClientListeServeursEnService"));
  PuceTitreConnexionsDirectes->setText(QStringLiteral("  ") + T(u"EcnClientListeAdressesIPServeurs"));
  Gras(PuceTitreConnections);
  Gras(PuceTitreConnexionsDirectes);
  ListeConnections->Liste().DeselectionnerLignes();
  ListeConnexionsDirectes->Liste().DeselectionnerLignes();
  FControleur.SelectionnerServeursPresents({});
  FControleur.SelectionnerServeursDirects({});
  ActualiserListeConnections();
  PanelTitre->setText(T(u"EcnClientConnectionAZq"));
  ActualiserSelonEtatDuClient();
  QFont f = ListeConnections->font();
  f.setPointSize(8);
  ListeConnections->setFont(f);
  SetTextePort(FControleur.PortUdp());
  if (FGestionnaireEvenements && !FAbonne) {
    FGestionnaireEvenements->Event<linkmanager::TEvenementGestionClient>().Add(
        linkmanager::TEvenementGestionClient::De<&TEcranClient::SurEvenementClient>(this));
    FAbonne = true;
  }
}

void TEcranClient::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  if (FAbonne && FGestionnaireEvenements)
    FGestionnaireEvenements->Event<linkmanager::TEvenementGestionClient>().Remove(
        linkmanager::TEvenementGestionClient::De<&TEcranClient::SurEvenementClient>(this));
  FAbonne = false;
  if (auto* g = FControleur.Environnement().GestionClient)
    if (auto* c = g->GetClient()) c->DesactiverUdp();
}

void TEcranClient::closeEvent(QCloseEvent* e) {
  if (desktop::rules::TerminerSaisieEnCellule(true)) {
    e->ignore();
    return;
  }
  e->accept();
  if (TerminerApplication()) TerminerApplication()();
}

bool TEcranClient::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) {
    resize(770, 600);
    ActualiserListeConnections();
  }
  return QWidget::event(e);
}

}  // namespace desktop::screens

void InstallerEcranClient() {
  linkmanager::FabriqueEcranClient() = [](linkmanager::TEnvironnementEcranClient e,
                                          core::TMulticastEventsManager* g) -> std::unique_ptr<linkmanager::IAffichageEcranClient> {
    return std::make_unique<desktop::screens::TEcranClient>(std::move(e), g);
  };
}
