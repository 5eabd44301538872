#include "desktop/screens/EcnHttpParametres.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <iterator>

#include "desktop/widgets/GestionSkin.h"
#include "desktop/widgets/KxSkinPanelTitre.h"
#include "desktop/widgets/MonsieurFiche.h"
#include "desktop/widgets/Ressources.h"
#include "desktop/widgets/Saisies.h"
#include "desktop/widgets/TexteQt.h"
#include "desktop/screens/GestionPublicationEcrans.h"
#include "core/Traduction.h"
#include "desktop/screens/AdresseLocale.h"
#include "platform/Texte.h"
#include "desktop/rules/EtatSaisie.h"

namespace desktop::screens {

using G = webserver::TypeGenreEspace;

namespace {

using desktop::widgets::Q;
core::String S(const QString& s) { return s.toStdU16String(); }

// A translated caption, or the designed text when the key is unknown.
QString TraduitOu(const char16_t* ACle, const char16_t* ADefaut) {
  const core::String t = core::Traduire(ACle);
  return Q(t.empty() ? core::String(ADefaut) : t);
}

}  // namespace

TFicheParametres::TFicheParametres(QWidget* AOwner) : desktop::widgets::TKxSkinFrame(AOwner), core::TObjetInterfacable(false) {
  FGestionPublicationServeurHttp = ObtenirGestionPublication();
  resize(872, 448);
  auto* racine = new QVBoxLayout(this);
  // Tight: the two boxes' own heights fill the main window's body.
  racine->setContentsMargins(4, 2, 4, 2);
  racine->setSpacing(2);
  PanelTitre = new desktop::widgets::TKxSkinPanelTitre(this);
  PanelTitre->setObjectName(QStringLiteral("PanelTitre"));
  PanelTitre->SetCaption(QStringLiteral("Param\u00E8tres de publication"));
  PanelTitre->SetBouton(desktop::widgets::TBoutonTitre::Aide, true);
  PanelTitre->SetIdentifiantAide(QStringLiteral("MFicheTestPagesNet"));
  racine->addWidget(PanelTitre);

  auto* ligneUrl = new QWidget(this);
  ligneUrl->setObjectName(QStringLiteral("panel_url_port"));
  auto* hu = new QHBoxLayout(ligneUrl);
  hu->setContentsMargins(4, 2, 4, 2);
  LabelAdresseIP = new QLabel(QStringLiteral("Adresse IP du poste o\u00F9 est install\u00E9 Velmare.net : "), ligneUrl);
  LabelValeurAdresseIP = new QLabel(ligneUrl);
  LabelPortHttp = new QLabel(ligneUrl);
  PortHttp = new TPanelPort(ligneUrl);
  PortHttp->setFixedSize(49, 21);
  Button1 = new desktop::widgets::TKxFlatBoutonImage(ligneUrl);
  Button1->setFixedSize(21, 21);
  for (QWidget* w : std::initializer_list<QWidget*>{LabelAdresseIP, LabelValeurAdresseIP, LabelPortHttp, PortHttp, Button1})
    hu->addWidget(w);
  hu->addStretch();
  racine->addWidget(ligneUrl);

  auto* groupe = new desktop::widgets::TKxSkinGroupBox(this);
  groupe->setObjectName(QStringLiteral("GroupBoxParametres"));
  groupe->SetCaption(QStringLiteral(" Param\u00E8tres de publication "));
  GroupBoxParametres = groupe;
  groupe->setFixedHeight(260);
  // The box keeps its caption's band out of its contents already.
  auto* vg = new QVBoxLayout(groupe);
  vg->setContentsMargins(8, 2, 8, 2);
  vg->setSpacing(0);
  struct Ligne {
    const char16_t* Panel;
    const char16_t* Titre;
    G Genre;
    std::optional<G> Mobile;
  };
  const Ligne lignes[] = {
      {u"PanelUrlPageCommune", u"Page commune", G::Espace_Commun, std::nullopt},
      {u"PanelUrlProfesseur", u"Espace Professeurs", G::Espace_Professeur, G::Mobile_Professeur},
      {u"PanelUrlEtablissement", u"Espace Vie scolaire", G::Espace_Etablissement, std::nullopt},
      {u"PanelUrlParent", u"Espace Parents", G::Espace_Parent, G::Mobile_Parent},
      {u"PanelUrlEleve", u"Espace El\u00E8ves", G::Espace_Eleve, G::Mobile_Eleve},
      {u"PanelUrlEntreprise", u"Espace Entreprise", G::Espace_Entreprise, std::nullopt},
      {u"PanelUrlAcademie", u"Espace Acad\u00E9mie", G::Espace_Academie, std::nullopt},
  };
  const char16_t* separateurs[] = {u"SeparateurCommune", u"SeparateurProfesseur", u"SeparateurVieScolaire",
                                   u"SeparateurParents", u"SeparateurEleves", u"SeparateurEntreprise"};
  size_t n = 0, s = 0;
  for (const Ligne& l : lignes) {
    auto* panel = new QWidget(groupe);
    panel->setObjectName(Q(l.Panel));
    // The space's box and address on the first line, the mobile version's
    // under them: two addresses side by side would not fit the window.
    auto* h = new QGridLayout(panel);
    h->setContentsMargins(4, 0, 4, 0);
    h->setVerticalSpacing(0);
    h->setColumnStretch(2, 1);
    auto* libelle = new QLabel(Q(l.Titre), panel);
    libelle->setFixedWidth(130);
    h->addWidget(libelle, 0, 0);
    int ligne = 0;
    auto ajouter = [&](G genre, const QString& texte) {
      auto* box = new desktop::widgets::TKxSkinCheckBox(panel);
      box->SetCaption(texte);
      box->setFixedSize(110, box->height());
      auto* url = new QLabel(panel);
      url->setTextInteractionFlags(Qt::TextSelectableByMouse);
      h->addWidget(box, ligne, 1);
      h->addWidget(url, ligne, 2);
      ++ligne;
      Espaces[n++] = {genre, box, url, panel};
    };
    ajouter(l.Genre, QStringLiteral("Publier"));
    if (l.Mobile) ajouter(*l.Mobile, QStringLiteral("Version mobile"));
    vg->addWidget(panel);
    if (s < std::size(separateurs)) {
      auto* sep = new QWidget(groupe);
      sep->setObjectName(Q(separateurs[s]));
      sep->setFixedHeight(1);
      sep->setAutoFillBackground(true);
      vg->addWidget(sep);
      Separateurs[s++] = sep;
    }
  }
  PanelUrlPageCommune = Espaces[0].Panel;
  racine->addWidget(groupe);

  auto* options = new desktop::widgets::TKxSkinGroupBox(this);
  options->setObjectName(QStringLiteral("GroupBoxOptions"));
  options->SetCaption(QStringLiteral(" 0ptions de Velmare.net "));
  GroupBoxOptions = options;
  options->setFixedHeight(92);
  auto* vo = new QVBoxLayout(options);
  vo->setContentsMargins(8, 0, 8, 0);
  vo->setSpacing(0);
  CheckAutoActivation = new desktop::widgets::TKxSkinCheckBox(options);
  CheckAutoActivation->SetCaption(QStringLiteral("Activer la publication au lancement du programme"));
  CheckBoxActiverCompressionHttp = new desktop::widgets::TKxSkinCheckBox(options);
  CheckAutoQuorvel = new desktop::widgets::TKxSkinCheckBox(options);
  LabelKeepAlive = new QLabel(QStringLiteral("Utilisation du keep-alive"), options);
  ComboBoxKeepAlive = new desktop::widgets::TKxbsSkinComboBox(options);
  CheckBoxControleNavigateur = new desktop::widgets::TKxSkinCheckBox(options);
  CheckBoxControleNavigateur->SetCaption(QStringLiteral("Activer le contr\u00F4le du navigateur"));
  for (QWidget* w : std::initializer_list<QWidget*>{CheckAutoActivation, CheckBoxActiverCompressionHttp, CheckAutoQuorvel,
                                                    LabelKeepAlive, ComboBoxKeepAlive, CheckBoxControleNavigateur})
    vo->addWidget(w);
  // The check boxes give the layout no height of their own: theirs holds.
  for (desktop::widgets::TKxSkinCheckBox* c :
       {CheckAutoActivation, CheckBoxActiverCompressionHttp, CheckAutoQuorvel, CheckBoxControleNavigateur})
    c->setMinimumHeight(c->height());
  racine->addWidget(options);
  racine->addStretch();

  // Captions, then the stored values.
  LabelPortHttp->setText(TraduitOu(u"VlqConstNumeroPort", u"Num\u00E9ro de port : "));
  CheckBoxActiverCompressionHttp->SetCaption(
      TraduitOu(u"EcnHttpParametresCheckBoxActiverCompressionHttp", u"Activer la compression HTTP"));
  CheckAutoQuorvel->SetCaption(Q(core::Traduire(u"EcnHttpParametresCheckBoxAutoriserQuorvel")));
  ComboBoxKeepAlive->addItems({QStringLiteral("Par d\u00E9faut"), QStringLiteral("Forcer actif"), QStringLiteral("Forcer inactif")});
  auto* g = FGestionPublicationServeurHttp.Get();
  if (g) ComboBoxKeepAlive->setCurrentIndex(static_cast<int>(g->GetKeepAlive()));

  LabelValeurAdresseIP->setText(Q(AdresseAnnonceeDuProgramme()));
  if (g) PortHttp->SetTexte(Q(g->GetPort()));

  CheckAutoActivation->OnClick = [this] {
    if (auto* m = FGestionPublicationServeurHttp.Get()) m->SetAutoPublication(CheckAutoActivation->Checked());
  };
  CheckBoxActiverCompressionHttp->OnClick = [this] {
    if (auto* m = FGestionPublicationServeurHttp.Get()) m->SetCompressionHTTP(CheckBoxActiverCompressionHttp->Checked());
  };
  CheckAutoQuorvel->OnClick = [this] {
    if (auto* m = FGestionPublicationServeurHttp.Get()) m->SetAutoriserQuorvel(CheckAutoQuorvel->Checked());
  };
  CheckBoxControleNavigateur->OnClick = [this] {
    if (auto* m = FGestionPublicationServeurHttp.Get()) m->SetControleNavigateur(CheckBoxControleNavigateur->Checked());
  };
  QObject::connect(ComboBoxKeepAlive, &QComboBox::currentIndexChanged, this, [this](int AIndex) {
    if (auto* m = FGestionPublicationServeurHttp.Get(); m && AIndex >= 0 && AIndex <= 2)
      m->SetKeepAlive(static_cast<webserver::TypeGestionKeepAlive>(AIndex));
  });
  if (g) {
    CheckAutoActivation->SetChecked(g->GetAutoPublication());
    CheckBoxActiverCompressionHttp->SetChecked(g->GetCompressionHTTP());
    CheckAutoQuorvel->SetChecked(g->GetAutoriserQuorvel());
    CheckBoxControleNavigateur->SetChecked(g->GetControleNavigateur());
  }
  LabelKeepAlive->hide();
  ComboBoxKeepAlive->hide();
  CheckBoxControleNavigateur->hide();

  for (auto& e : Espaces) {
    e.Box->setProperty("Tag", static_cast<int>(e.Genre));
    auto* box = e.Box;
    e.Box->OnClick = [this, box] { CheckBoxPublierEspaceClick(box); };
  }
  CalculerAdresses();
  // The boxes' own handlers store the same values again and apply the rules.
  if (g)
    for (auto& e : Espaces) e.Box->SetChecked(g->GetPublierEspace(e.Genre));
  CalculerAdresses();

  PortHttp->OnClick = [this] { PortHttpClick(); };
  Button1->OnClick = [this](QWidget*) { Button1Click(); };
  OnShowingChanged = [this] { KxSkinFrameShowingChanged(); };
  Actualiser();
  const auto aide = desktop::widgets::ObtenirMonsieurFiche();
  const auto skin = desktop::widgets::ObtenirGestionSkin();
  if (aide && skin) {
    if (const auto* image = skin->GetImageSkinnee(u"MonsieurFiche", 0)) Button1->SetGraphic(&image->Image);
    desktop::widgets::SetHintControle(Button1, Q(aide->TitreAide(u"MFichePortPris")), true);
  }
  Creer();
}

TFicheParametres::~TFicheParametres() = default;

bool TFicheParametres::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<IFicheActualisable>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

const TFicheParametres::TLigneEspace& TFicheParametres::Espace(G AGenre) const {
  for (const auto& e : Espaces)
    if (e.Genre == AGenre) return e;
  return Espaces[0];
}

void TFicheParametres::Actualiser() {
  const bool publie = FGestionPublicationServeurHttp && FGestionPublicationServeurHttp->GetSitePublie();
  PortHttp->setEnabled(!publie);
  CheckBoxActiverCompressionHttp->setEnabled(!publie);
}

QString TFicheParametres::Adresse(G AGenre) const {
  QString r = QStringLiteral("http://") + LabelValeurAdresseIP->text();
  if (PortHttp->Texte() != QStringLiteral("80")) r += QStringLiteral(":") + PortHttp->Texte();
  if (AGenre != G::Espace_Commun && FGestionPublicationServeurHttp) {
    core::String page;
    FGestionPublicationServeurHttp->GetPageEspace(AGenre, page);
    if (!page.empty()) r += QStringLiteral("/") + Q(page);
  }
  return r;
}

void TFicheParametres::CalculerAdresses() {
  for (auto& e : Espaces) {
    e.Url->setText(Adresse(e.Genre));
    if (e.Genre != G::Espace_Commun) e.Url->setVisible(e.Box->Checked());
  }
  // The common page is offered once two of the six web spaces are published;
  // the manager's count also takes the mobile versions, which do not count here.
  int publies = 0;
  if (auto* m = FGestionPublicationServeurHttp.Get())
    for (G g : {G::Espace_Professeur, G::Espace_Parent, G::Espace_Eleve, G::Espace_Entreprise, G::Espace_Academie,
                G::Espace_Etablissement})
      publies += m->GetPublierEspace(g) ? 1 : 0;
  PanelUrlPageCommune->setVisible(publies > 1);
}

void TFicheParametres::CheckBoxPublierEspaceClick(desktop::widgets::TKxSkinCheckBox* ABox) {
  if (auto* m = FGestionPublicationServeurHttp.Get())
    m->SetPublierEspace(static_cast<G>(ABox->property("Tag").toInt()), ABox->Checked());
  CalculerAdresses();
}

void TFicheParametres::PortHttpClick() {
  if (desktop::rules::TerminerSaisieEnCellule(false)) return;
  core::String texte = S(PortHttp->Texte());
  desktop::rules::TypeToucheDeValidation touche = desktop::rules::TypeToucheDeValidation::tvAucune;
  const QRect zone(PortHttp->mapTo(this, QPoint(0, 0)), PortHttp->size());
  if (desktop::widgets::SaisirDansRectangle(*this, desktop::widgets::TSimpleDataType::sftString, zone, 5, true, false, true,
                                  desktop::widgets::ValidationParRetourOuTabulation, touche, texte)) {
    PortHttp->SetTexte(Q(texte));
    PortHttpChange();
  }
}

void TFicheParametres::PortHttpChange() {
  bool ok = false;
  const int port = PortHttp->Texte().toInt(&ok);
  if (!ok || port <= 0 || port > 65535) PortHttp->SetTexte(QStringLiteral("80"));
  if (auto* m = FGestionPublicationServeurHttp.Get()) m->SetPort(S(PortHttp->Texte()));
  CalculerAdresses();
}

void TFicheParametres::Button1Click() {
  if (const auto aide = desktop::widgets::ObtenirMonsieurFiche()) aide->AfficherAide(u"MFichePortPris");
}

void TFicheParametres::KxSkinFrameShowingChanged() {
  const auto skin = desktop::widgets::ObtenirGestionSkin();
  if (!skin) return;
  core::TJeuxCouleurs jeux;
  skin->GetJeuxCouleursSkin(0, jeux);
  for (QWidget* sep : Separateurs) {
    QPalette p = sep->palette();
    p.setColor(QPalette::Window, desktop::widgets::VersQColor(jeux.CouleurMoyen1));
    sep->setPalette(p);
  }
}

}  // namespace desktop::screens
