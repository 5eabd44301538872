#include "desktop/screens/EcnHttpParametresENT.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/OptionsApplicationServeurHttp.h"
#include "desktop/widgets/KxGroupBox.h"
#include "desktop/widgets/KxbsSkinBoxCtrls.h"
#include "desktop/widgets/KxbsSkinTabs.h"
#include "core/DictionnaireExtensions.h"
#include "core/Traduction.h"
#include "desktop/screens/AdresseLocale.h"
#include "desktop/screens/GestionPublicationEcrans.h"
#include "desktop/widgets/KxSkinPanelTitre.h"
#include "desktop/widgets/TexteQt.h"
#include "webserver/AdressesIP.h"

namespace desktop::screens {

using web::protocol::IGestionParametresENT;
using R = web::protocol::TypeGenreRessourceENTSvcW;

namespace {

using desktop::widgets::Q;
core::String S(const QString& s) { return s.toStdU16String(); }
QString T(const char16_t* ACle) { return Q(core::Traduire(ACle)); }

// The settings are looked up at each use.
core::TRef<IGestionParametresENT> Parametres() { return web::protocol::ObtenirGestionParametresENT(); }

const QString kAvertissement = QStringLiteral("La modification de ces param\u00E8tres n\u00E9cessite l'arr\u00EAt de la publication");

QLabel* Avertissement(QWidget* AParent) {
  auto* l = new QLabel(kAvertissement, AParent);
  l->setStyleSheet(QStringLiteral("color: red"));
  return l;
}

QLabel* Libelle(QWidget* AParent, const QString& ATexte, bool AWrap = false) {
  auto* l = new QLabel(ATexte, AParent);
  l->setWordWrap(AWrap);
  return l;
}

desktop::widgets::TKxSkinCheckBox* Case(QWidget* AParent, const QString& ACaption) {
  auto* c = new desktop::widgets::TKxSkinCheckBox(AParent);
  c->SetCaption(ACaption);
  return c;
}

desktop::widgets::TKxSkinGroupBox* Groupe(QWidget* AParent, const QString& ACaption) {
  auto* g = new desktop::widgets::TKxSkinGroupBox(AParent);
  g->SetCaption(ACaption);
  return g;
}

// The vertical layout inside a group box, below its caption.
QVBoxLayout* Disposition(QWidget* AGroupe) {
  auto* v = new QVBoxLayout(AGroupe);
  v->setContentsMargins(8, 18, 8, 6);
  return v;
}

// A row of controls, left-aligned.
QWidget* Ligne(QWidget* AParent, std::initializer_list<QWidget*> AControles) {
  auto* w = new QWidget(AParent);
  auto* h = new QHBoxLayout(w);
  h->setContentsMargins(0, 0, 0, 0);
  for (QWidget* c : AControles) {
    c->setParent(w);
    h->addWidget(c);
  }
  h->addStretch();
  return w;
}

struct TypeRessource {
  R Genre;
  const char16_t* Publier;
  const char16_t* CleLibelle;
  const char16_t* Identifiants[2];
};
const TypeRessource kRessources[3] = {
    {R::GRE_Professeur, u"Publier l'Espace Professeurs", u"EcnHttpParametresLabelIdentifiantProfesseurWS",
     {u"NUMEN", u"Identifiant ENT"}},
    {R::GRE_Parent, u"Publier l'Espace Parents", u"EcnHttpParametresLabelIdentifiantParentWS",
     {u"Nom + Pr\u00E9nom + Code INE", u"Identifiant ENT"}},
    {R::GRE_Eleve, u"Publier l'Espace El\u00E8ves", u"EcnHttpParametresLabelIdentifiantEleveWS",
     {u"Code INE", u"Identifiant ENT"}},
};

}  // namespace

TFicheParametresENT::TFicheParametresENT(QWidget* AOwner)
    : desktop::widgets::TKxSkinFrame(AOwner), core::TObjetInterfacable(false) {
  FGestionServeurHttp = core::TSingletonDictionnaireExtensions::GetExtension(
      core::GuidDe("{D8C2EC2F-7207-4092-B5B1-BFB06C1F2D3C}"));
  FGestionPublicationServeurHttp = ObtenirGestionPublication();
  auto* racine = new QVBoxLayout(this);
  PanelTitre = new desktop::widgets::TKxSkinPanelTitre(this);
  PanelTitre->setObjectName(QStringLiteral("PanelTitre"));
  PanelTitre->SetCaption(QStringLiteral("Param\u00E8tres de publication"));
  racine->addWidget(PanelTitre);
  TabSheetENT = new desktop::widgets::TKxbsSkinPageControl(this);
  racine->addWidget(TabSheetENT);
  TabSheetConnexionCAS = new desktop::widgets::TKxbsSkinTabSheet(TabSheetENT);
  TabSheetConnexionENT = new desktop::widgets::TKxbsSkinTabSheet(TabSheetENT);
  TabSheetENT->addTab(TabSheetConnexionCAS, T(u"EcnHttpParametresENT.ConnexionCAS"));
  TabSheetENT->addTab(TabSheetConnexionENT, T(u"EcnHttpParametresENT.ConnexionENT"));
  TabSheetENT->SetActivePageIndex(0);
  ConstruirePageCAS();
  ConstruirePageENT();

  LireParametres();
  RelierEvenements();
  Actualiser();
  GererBoutonPoubelle();
  Creer();
}

TFicheParametresENT::~TFicheParametresENT() = default;

bool TFicheParametresENT::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<IFicheActualisable>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

void TFicheParametresENT::ConstruirePageCAS() {
  QWidget* p = TabSheetConnexionCAS;
  auto* v = new QVBoxLayout(p);
  CheckBoxActiverCAS = Case(p, T(u"EcnHttpParametresENT.ActiverCAS"));
  CheckBoxAutorisesAccesDirect = Case(p, QStringLiteral("Autoriser l'acc\u00E8s direct aux espaces"));
  LabelAvertissement = Avertissement(p);

  GroupBoxPasswordVelmareSSO = Groupe(p, QStringLiteral("Cl\u00E9 de chiffrement"));
  auto* vg = Disposition(GroupBoxPasswordVelmareSSO);
  Label_VizuzodOVU_MotDePasse = Libelle(GroupBoxPasswordVelmareSSO,
                                        QStringLiteral("Vous devez saisir le mot de passe utilis\u00E9 pour le chiffrement "
                                                       "de la communication entre Vizuzodovu et Velmare.net."),
                                        true);
  Label_SaisieMotPasseVelmareSSO = Libelle(nullptr, QStringLiteral("Cl\u00E9 de chiffrement"));
  ZkTPanel_PasswordVelmareSSO = new desktop::widgets::TKxbsSkinPasswordEdit(nullptr);
  ZkTPanel_PasswordVelmareSSO->setFixedWidth(150);
  vg->addWidget(Label_VizuzodOVU_MotDePasse);
  vg->addWidget(Ligne(GroupBoxPasswordVelmareSSO, {Label_SaisieMotPasseVelmareSSO, ZkTPanel_PasswordVelmareSSO}));
  CheckBoxDesactivationCryptageSSO = new desktop::widgets::TKxSkinCheckBox(GroupBoxPasswordVelmareSSO);
  CheckBoxDesactivationCryptageSSO->hide();
  vg->addWidget(CheckBoxDesactivationCryptageSSO);

  GroupBoxCAS = Groupe(p, QStringLiteral(" Liste des adresses IP autoris\u00E9es "));
  auto* vc = Disposition(GroupBoxCAS);
  Label_VizuzodOVU_Explication = Libelle(GroupBoxCAS,
                                         QStringLiteral("indiquez les adresses IP des postes, o\u00F9 est install\u00E9 "
                                                        "Vizuzodovu, autoris\u00E9s \u00E0 interroger Velmare.net."),
                                         true);
  PanelAdressesProxyCAS = new QWidget(GroupBoxCAS);
  PanelAdressesProxyCAS->setObjectName(QStringLiteral("PanelAdressesProxyCAS"));
  PanelAdressesProxyCAS->setFixedSize(200, 100);
  ListeProxyCASAutorises = new desktop::widgets::TKxSkinListe(PanelAdressesProxyCAS);
  ListeProxyCASAutorises->setGeometry(0, 0, 200, 100);
  vc->addWidget(Label_VizuzodOVU_Explication);
  vc->addWidget(PanelAdressesProxyCAS);

  CheckBoxLogsCAS =
      Case(p, QStringLiteral("Conserver dans des fichiers journaux l'historique de toutes les connexions"));
  CheckBoxLogsEchecsUniquement =
      Case(p, QStringLiteral("Concernant la f\u00E9d\u00E9ration d'identit\u00E9s, n'enregistrer que les \u00E9checs"));
  CheckBoxLogsEchecsUniquement->hide();
  for (QWidget* w : std::initializer_list<QWidget*>{CheckBoxActiverCAS, CheckBoxAutorisesAccesDirect, LabelAvertissement,
                                                    GroupBoxPasswordVelmareSSO, GroupBoxCAS, CheckBoxLogsCAS,
                                                    CheckBoxLogsEchecsUniquement})
    v->addWidget(w);
  v->addStretch();

  TypeSourceAdressesIP source;
  source.Lire = [] {
    auto m = Parametres();
    return m ? m->GetIPProxyCASAutorisees() : std::vector<core::String>();
  };
  source.Ajouter = [](const core::String& AAdresse) {
    auto m = Parametres();
    return m ? m->AjouterIPProxyCASAutorisee(AAdresse) : -1;
  };
  source.Modifier = [](const core::String& AAncienne, const core::String& ANouvelle) {
    auto m = Parametres();
    return m ? m->ModifierIPProxyCASAutorisee(AAncienne, ANouvelle) : -1;
  };
  source.Supprimer = [](const core::String& AAdresse) {
    if (auto m = Parametres()) m->SupprimerIPProxyCASAutorisee(AAdresse);
  };
  FListeAdressesIPCAS =
      std::make_unique<TListeAdressesIP>(*ListeProxyCASAutorises, *PanelAdressesProxyCAS, u"ColAdressesProxyCASAutorises",
                                         std::move(source), desktop::widgets::ValidationParRetourOuTabulation, true);
}

void TFicheParametresENT::ConstruirePageENT() {
  QWidget* p = TabSheetConnexionENT;
  auto* v = new QVBoxLayout(p);
  CheckBoxActiverENT = Case(p, T(u"EcnHttpParametresENT.ActiverENT"));
  LabelAvertissement2 = Avertissement(p);

  GroupBoxParametrePublication = Groupe(p, T(u"EcnHttpParametresENT.GroupBoxENT.Publication"));
  auto* vp = Disposition(GroupBoxParametrePublication);
  QWidget* gp = GroupBoxParametrePublication;
  LabelAdresseIPWS = Libelle(nullptr, T(u"EcnHttpParametresLabelAdresseIPWS"));
  LabelValeurAdresseIPWS = Libelle(nullptr, {});
  LabelPortHttpWS = Libelle(nullptr, T(u"EcnHttpParametresENT.NumeroPort"));
  PortHttpWS = new desktop::widgets::TKxbsSkinNumericEdit(nullptr);
  LabelIPPublique = Libelle(nullptr, T(u"EcnHttpParametresLabelIPPublique"));
  ZkTPanelIpPublique = new TPanelTexte(nullptr);
  LabelPortIPPublique = Libelle(nullptr, T(u"EcnHttpParametresENT.NumeroPort"));
  PortIPPublique = new desktop::widgets::TKxbsSkinNumericEdit(nullptr);
  for (auto* e : {PortHttpWS, PortIPPublique}) {
    e->SetValueType(desktop::widgets::TTypeValeur::vtInteger);
    e->setFixedWidth(60);
  }
  ZkTPanelIpPublique->setFixedSize(220, 21);
  vp->addWidget(Ligne(gp, {LabelAdresseIPWS, LabelValeurAdresseIPWS, LabelPortHttpWS, PortHttpWS}));
  vp->addWidget(Ligne(gp, {LabelIPPublique, ZkTPanelIpPublique, LabelPortIPPublique, PortIPPublique}));
  for (size_t i = 0; i < std::size(kRessources); ++i) {
    const TypeRessource& r = kRessources[i];
    CheckBoxPublierEspaceWS[i] = Case(nullptr, Q(r.Publier));
    CheckBoxPublierEspaceWS[i]->setFixedWidth(200);
    LabelIdentifiantRessource[i] = Libelle(nullptr, T(r.CleLibelle));
    ComboBoxIdentifiantRessource[i] = new desktop::widgets::TKxbsSkinComboBox(nullptr);
    ComboBoxIdentifiantRessource[i]->setFixedWidth(180);
    vp->addWidget(
        Ligne(gp, {CheckBoxPublierEspaceWS[i], LabelIdentifiantRessource[i], ComboBoxIdentifiantRessource[i]}));
  }

  GroupBoxIdentifiantEnt = Groupe(p, T(u"EcnHttpParametresENT.GroupBoxENT.Identification"));
  auto* vi = Disposition(GroupBoxIdentifiantEnt);
  QWidget* gi = GroupBoxIdentifiantEnt;
  LabelIdentifiant = Libelle(nullptr, T(u"EcnHttpParametresSecuriteLabelIdentifiant"));
  ZkTPanelIdentifiantWS = new TPanelTexte(nullptr);
  ZkTPanelIdentifiantWS->setFixedSize(150, 21);
  LabelMotDePasse = Libelle(nullptr, T(u"EcnHttpParametresSecuriteLabelMotDePasse"));
  ZkTPanelMotDePasseWS = new desktop::widgets::TKxbsSkinPasswordEdit(nullptr);
  ZkTPanelMotDePasseWS->setFixedWidth(150);
  // The first text is replaced at once; the second stays.
  TexteChangeIdMdPAdresseWS = Libelle(gi, T(u"EcnHttpParametresSecuriteTexteChangeIdMdPAdresseWS"), true);
  TexteChangeIdMdPAdresseWS->setText(T(u"EcnHttpParametresSecuritePasCaracteresSpeciaux"));
  TexteChangeIdMdPAdresseWS->setStyleSheet(QStringLiteral("color: red"));
  LabelIPautoriserENT = Libelle(nullptr, T(u"EcnHttpParametresSecuriteLabelIPautoriserENT"));
  ZkTPanelAdresseIPENTWS = new TPanelTexte(nullptr);
  ZkTPanelAdresseIPENTWS->setFixedSize(300, 21);
  vi->addWidget(Ligne(gi, {LabelIdentifiant, ZkTPanelIdentifiantWS, LabelMotDePasse, ZkTPanelMotDePasseWS}));
  vi->addWidget(TexteChangeIdMdPAdresseWS);
  vi->addWidget(Ligne(gi, {LabelIPautoriserENT, ZkTPanelAdresseIPENTWS}));

  CheckBoxLogWebService =
      Case(p, QStringLiteral("Conserver dans un fichier journalier l'historique de toutes les connexions"));
  for (QWidget* w : std::initializer_list<QWidget*>{CheckBoxActiverENT, LabelAvertissement2, GroupBoxParametrePublication,
                                                    GroupBoxIdentifiantEnt, CheckBoxLogWebService})
    v->addWidget(w);
  v->addStretch();

  // Never the stored clear text: see TSaisieSecret.
  FSaisieMotDePasseCAS = new TSaisieSecret(
      *ZkTPanel_PasswordVelmareSSO, 12, [] { auto m = Parametres(); return m && m->MotDePasseCASNonVide(); },
      [](const core::TypeMotDePasseCrypte& AMotDePasse) {
        if (auto m = Parametres()) m->SetMotDePasseCAS(AMotDePasse);
      });
  FSaisieMotDePasseENT = new TSaisieSecret(
      *ZkTPanelMotDePasseWS, 12, [] { auto m = Parametres(); return m && m->MotDePasseENTNonVide(); },
      [](const core::TypeMotDePasseCrypte& AMotDePasse) {
        if (auto m = Parametres()) m->SetMotDePasseENT(AMotDePasse);
      });
}

void TFicheParametresENT::LireParametres() {
  auto m = Parametres();
  LabelValeurAdresseIPWS->setText(Q(AdresseAnnonceeDuProgramme()));
  for (size_t i = 0; i < std::size(kRessources); ++i) {
    auto* c = ComboBoxIdentifiantRessource[i];
    c->InitClear();
    for (const char16_t* item : kRessources[i].Identifiants) c->InitAddStrComboBox(Q(item));
  }
  if (!m) return;
  // The boxes are read before their handlers exist: nothing is stored again.
  CheckBoxActiverENT->InitialiserChecked(m->GetActivationENT());
  PortHttpWS->InitText(Q(m->GetPortPriveWS()));
  for (size_t i = 0; i < std::size(kRessources); ++i) {
    CheckBoxPublierEspaceWS[i]->InitialiserChecked(m->GetPublicationRessourceENT(kRessources[i].Genre));
    ComboBoxIdentifiantRessource[i]->InitIndex(static_cast<int>(m->GetTypeIdentifiantRessourceENT(kRessources[i].Genre)));
  }
  ZkTPanelIpPublique->SetTexte(Q(m->GetIPProduit()));
  ZkTPanelAdresseIPENTWS->SetTexte(Q(m->GetIPEntranteENT()));
  CheckBoxLogWebService->InitialiserChecked(m->GetLogTotalWS());
  PortIPPublique->InitText(Q(m->GetPortProduit()));
  CheckBoxActiverCAS->InitialiserChecked(m->GetActivationCAS());
  CheckBoxAutorisesAccesDirect->InitialiserChecked(m->GetAutorisesAccesDirectAuxEspaces());
  CheckBoxLogsCAS->InitialiserChecked(m->GetActivationLogCAS());
  CheckBoxLogsEchecsUniquement->InitialiserChecked(m->GetActivationLogCASEchecUniquement());
  if (app::OptionsApplicationServeurHttp().Debug) {
    CheckBoxDesactivationCryptageSSO->SetCaption(QStringLiteral("Attention!!! D\u00E9sactivation cryptage"));
    CheckBoxDesactivationCryptageSSO->InitialiserChecked(m->GetDesactivationCryptageCAS());
    CheckBoxDesactivationCryptageSSO->show();
  }
  for (size_t i = 0; i < std::size(kRessources); ++i) {
    LabelIdentifiantRessource[i]->setEnabled(CheckBoxPublierEspaceWS[i]->Checked());
    ComboBoxIdentifiantRessource[i]->setEnabled(CheckBoxPublierEspaceWS[i]->Checked());
  }
}

void TFicheParametresENT::RelierEvenements() {
  auto stocker = [](desktop::widgets::TKxSkinCheckBox* ABox, void (IGestionParametresENT::*ASetter)(bool)) {
    return [ABox, ASetter] {
      if (auto m = Parametres()) (m.Get()->*ASetter)(ABox->Checked());
    };
  };
  auto etActualiser = [this](std::function<void()> AStocker) {
    return [this, AStocker = std::move(AStocker)] {
      AStocker();
      Actualiser();
    };
  };
  CheckBoxActiverENT->OnClick = etActualiser(stocker(CheckBoxActiverENT, &IGestionParametresENT::SetActivationENT));
  CheckBoxActiverCAS->OnClick = etActualiser(stocker(CheckBoxActiverCAS, &IGestionParametresENT::SetActivationCAS));
  CheckBoxAutorisesAccesDirect->OnClick = etActualiser(
      stocker(CheckBoxAutorisesAccesDirect, &IGestionParametresENT::SetAutorisesAccesDirectAuxEspaces));
  CheckBoxLogsCAS->OnClick = [this, s = stocker(CheckBoxLogsCAS, &IGestionParametresENT::SetActivationLogCAS)] {
    s();
    CheckBoxLogsEchecsUniquement->setEnabled(CheckBoxLogsCAS->Checked());
  };
  CheckBoxLogsEchecsUniquement->OnClick =
      stocker(CheckBoxLogsEchecsUniquement, &IGestionParametresENT::SetActivationLogCASEchecUniquement);
  CheckBoxLogWebService->OnClick = stocker(CheckBoxLogWebService, &IGestionParametresENT::SetLogTotalWS);
  // Stored on release of the mouse; a check box reports its click then.
  CheckBoxDesactivationCryptageSSO->OnClick =
      stocker(CheckBoxDesactivationCryptageSSO, &IGestionParametresENT::SetDesactivationCryptageCAS);
  for (size_t i = 0; i < std::size(kRessources); ++i) {
    const R genre = kRessources[i].Genre;
    CheckBoxPublierEspaceWS[i]->OnClick = [this, i, genre] {
      const bool publie = CheckBoxPublierEspaceWS[i]->Checked();
      if (auto m = Parametres()) m->SetPublicationRessourceENT(genre, publie);
      LabelIdentifiantRessource[i]->setEnabled(publie);
      ComboBoxIdentifiantRessource[i]->setEnabled(publie);
    };
    ComboBoxIdentifiantRessource[i]->SetOnChange([this, i, genre](QObject*) {
      const int position = ComboBoxIdentifiantRessource[i]->currentIndex();
      if (auto m = Parametres(); m && position >= 0)
        m->SetTypeIdentifiantRessourceENT(genre, static_cast<core::Cardinal>(position));
    });
  }
  PortHttpWS->SetOnChange([this](QObject*) { PortHttpWSChange(); });
  PortIPPublique->SetOnChange([this](QObject*) { PortIPPubliqueChange(); });
  ZkTPanelIpPublique->OnClick = [this] { ZkTPanelIpPubliqueClick(); };
  ZkTPanelIdentifiantWS->OnClick = [this] { ZkTPanelIdentifiantWSClick(); };
  ZkTPanelAdresseIPENTWS->OnClick = [this] { ZkTPanelAdresseIPENTWSClick(); };
  CheckBoxLogsEchecsUniquement->setEnabled(CheckBoxLogsCAS->Checked());
}

bool TFicheParametresENT::Publie() const {
  return FGestionPublicationServeurHttp && FGestionPublicationServeurHttp->GetSitePublie();
}

void TFicheParametresENT::Actualiser() {
  auto m = Parametres();
  const bool p = Publie();
  const bool e = !p && m && m->GetActivationENT();
  const bool c = !p && m && m->GetActivationCAS();
  CheckBoxActiverENT->setEnabled(!p);
  CheckBoxActiverCAS->setEnabled(!p);
  LabelAvertissement->setVisible(p);
  LabelAvertissement2->setVisible(p);
  for (QWidget* w : std::initializer_list<QWidget*>{
           PortHttpWS, PortIPPublique, ZkTPanelIdentifiantWS, ZkTPanelMotDePasseWS, ZkTPanelAdresseIPENTWS,
           LabelAdresseIPWS, CheckBoxLogWebService, GroupBoxParametrePublication, GroupBoxIdentifiantEnt,
           ZkTPanelIpPublique})
    w->setEnabled(e);
  for (size_t i = 0; i < std::size(kRessources); ++i) {
    CheckBoxPublierEspaceWS[i]->setEnabled(e);
    ComboBoxIdentifiantRessource[i]->setEnabled(e);
  }
  for (QWidget* w : std::initializer_list<QWidget*>{
           ZkTPanel_PasswordVelmareSSO, GroupBoxPasswordVelmareSSO, Label_VizuzodOVU_Explication,
           Label_VizuzodOVU_MotDePasse, Label_SaisieMotPasseVelmareSSO, CheckBoxLogsCAS, CheckBoxAutorisesAccesDirect,
           CheckBoxLogsEchecsUniquement})
    w->setEnabled(c);
  ListeProxyCASAutorises->SetEnabled(c);
  FListeAdressesIPCAS->Actualiser(c);
  MiseAJourUtilisateurENT();
  MiseAJourUtilisateurCAS();
}

void TFicheParametresENT::ActualiserListeProxyCASAutorises() { FListeAdressesIPCAS->Recharger(); }

void TFicheParametresENT::MiseAJourUtilisateurENT() {
  if (auto m = Parametres()) ZkTPanelIdentifiantWS->SetTexte(Q(m->GetLoginENT()));
  FSaisieMotDePasseENT->Afficher();
}

void TFicheParametresENT::MiseAJourUtilisateurCAS() { FSaisieMotDePasseCAS->Afficher(); }

void TFicheParametresENT::GererBoutonPoubelle() { FListeAdressesIPCAS->GererBoutonPoubelle(); }

void TFicheParametresENT::ChangerPort(desktop::widgets::TKxbsSkinNumericEdit& AEdit,
                                      void (IGestionParametresENT::*ASetter)(core::StringView)) {
  // Emptying the edit runs this handler again.
  if (FChangementPort) return;
  FChangementPort = true;
  bool ok = false;
  const long long port = AEdit.text().trimmed().toLongLong(&ok);
  if (!ok || port <= 0) AEdit.clear();
  if (auto m = Parametres()) (m.Get()->*ASetter)(S(AEdit.text()));
  FChangementPort = false;
}

void TFicheParametresENT::PortHttpWSChange() { ChangerPort(*PortHttpWS, &IGestionParametresENT::SetPortPriveWS); }

void TFicheParametresENT::PortIPPubliqueChange() {
  ChangerPort(*PortIPPublique, &IGestionParametresENT::SetPortProduit);
}

void TFicheParametresENT::ZkTPanelIpPubliqueClick() {
  if (const auto t = ZkTPanelIpPublique->Saisir(*this, 254)) ValiderIpPublique(*t);
}

void TFicheParametresENT::ZkTPanelIdentifiantWSClick() {
  if (const auto t = ZkTPanelIdentifiantWS->Saisir(*this, 32)) ValiderIdentifiant(*t);
}

void TFicheParametresENT::ZkTPanelAdresseIPENTWSClick() {
  if (const auto t = ZkTPanelAdresseIPENTWS->Saisir(*this, 255)) ValiderAdressesIPENT(*t);
}

void TFicheParametresENT::ValiderIpPublique(const QString& ATexte) {
  if (auto m = Parametres()) m->SetIPProduit(S(ATexte));
  ZkTPanelIpPublique->SetTexte(ATexte);
}

void TFicheParametresENT::ValiderIdentifiant(const QString& ATexte) {
  ZkTPanelIdentifiantWS->SetTexte(ATexte);
  if (auto m = Parametres()) m->SetLoginENT(S(ATexte));
}

void TFicheParametresENT::ValiderAdressesIPENT(const QString& ATexte) {
  QStringList gardees;
  for (const QString& morceau : ATexte.split(QLatin1Char(';')))
    if (const auto a = webserver::TIPAddress::TryParse(S(morceau))) gardees << Q(a->EnTexte());
  const QString texte = gardees.join(QLatin1Char(';'));
  if (auto m = Parametres()) m->SetIPEntranteENT(S(texte));
  ZkTPanelAdresseIPENTWS->SetTexte(texte);
}

bool TFicheParametresENT::ValiderAdresseProxyCAS(core::Integer ANumeroLigne, const core::String& ATexte) {
  return FListeAdressesIPCAS->ValiderAdresse(ANumeroLigne, ATexte);
}

void TFicheParametresENT::ListeProxyCASAutorisesSurSuppression() { FListeAdressesIPCAS->SupprimerSelection(); }

}  // namespace desktop::screens
