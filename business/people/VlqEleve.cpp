#include "business/people/VlqEleve.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "business/assessment/ParcoursVlq.h"
#include "business/assessment/VlqInfosBrevetEleve.h"
#include "business/people/EnveloppesServices.h"
#include "business/people/VlqClasse.h"
#include "business/people/VlqGroupe.h"
#include "business/people/VlqMoyenne2.h"
#include "business/people/VlqNoteDEleve.h"
#include "business/people/VlqPeriodeNotation.h"
#include "business/people/VlqRelationClasseEleve.h"
#include "business/people/VlqRelationEleveResponsable.h"
#include "core/Calendrier.h"
#include "core/ChainesRessources.h"
#include "core/Encodage.h"
#include "core/Traduction.h"
#include "model/contracts/Contrats.h"
#include "model/contracts/EnveloppesBooleennes.h"
#include "model/queries/RequetesVisu_Eleve.h"
#include "model/queries/Requetes_EtablissementBase.h"
#include "model/queries/Requetes_Classe.h"
#include "model/queries/Requetes_CompetenceEleve.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/assessment/TableVlq_Historique.h"
#include "model/schoollife/TableVlq_OrientationEleve.h"
#include "model/shared/TableQdr_ClasseHistorique.h"
#include "model/shared/TableQdr_Commun.h"
#include "platform/Aleatoire.h"
#include "platform/Collation.h"

namespace business::people {

namespace {

using model::assessment::TypeEleve;

TBaseXiVlq& B(const char* AOperation) { return BaseXiVlqCourante(AOperation); }

const TypeEleve* Lire(TBaseXiVlq& ABase, Cardinal ANumero) {
  return ABase.XiEleve() && ANumero ? ABase.XiEleve()->Lire(ANumero) : nullptr;
}

Cardinal Exact(TBaseXiVlq& ABase, const TypeEleve& AEleve) {
  auto* t = ABase.XiEleve();
  if (!t) return 0;
  TypeEleve cle = AEleve;
  for (Cardinal n : t->IndexParNomPrenomEtInfoNaissance()->TrouverNumeros(cle, 3)) {
    const TypeEleve* e = t->Lire(n);
    if (e->Nom == AEleve.Nom && e->Prenom == AEleve.Prenom && e->InfoNaissance.Date == AEleve.InfoNaissance.Date)
      return n;
  }
  return 0;
}

String Nombre(int A) {
  String r;
  do {
    r.insert(r.begin(), static_cast<char16_t>(u'0' + A % 10));
    A /= 10;
  } while (A);
  return r;
}

TSourceSecrete& SourceSecrete() {
  static TSourceSecrete s;
  return s;
}

// Upper-case letters and digits without repetition, from the secret source.
String TexteSecret(int ANombreCaracteres) {
  return SourceSecrete() ? SourceSecrete()(ANombreCaracteres)
                         : core::TCustomCodage::GetRandomString(ANombreCaracteres, true, true, false);
}

Cardinal Courant(TBaseXiVlq& ABase) { return ABase.XiEleve() ? ABase.XiEleve()->NumArticleCourant : 0; }

using model::contracts::IServiceEleve;

template <class F>
bool AppelEleve(const char* AOperation, F&& AAppel) {
  return model::contracts::EnveloppeBooleenne<IServiceEleve>(B(AOperation).ListeProxies(), std::forward<F>(AAppel));
}

template <class F>
bool AppelEleves(const char* AOperation, const TCardinalDynArray& ATableau, F&& AAppel) {
  return model::contracts::EnveloppeTableau<IServiceEleve>(B(AOperation).ListeProxies(), ATableau,
                                                           std::forward<F>(AAppel));
}

// The subject services of the student over the period, ascending.
TCardinalDynArray ServicesPeres(TBaseXiVlq& ABase, Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin) {
  TCardinalDynArray r;
  auto* services = ABase.XiService();
  if (!services) return r;
  business::assessment::ParcourirServicesDeLEleveNumero(
      [&] {
        if (services->ArticleCourant.GenreService == model::assessment::TypeGenreService::GS_Matiere)
          r.push_back(services->NumArticleCourant);
        return false;
      },
      ANumeroEleve, ADateDebut, ADateFin);
  std::sort(r.begin(), r.end());
  r.erase(std::unique(r.begin(), r.end()), r.end());
  return r;
}

TCardinalDynArray ServicesDeLaMatiere(Cardinal ANumeroMatiere, Cardinal ANumeroEleve, const char* AOperation) {
  auto& b = B(AOperation);
  TCardinalDynArray r;
  for (Cardinal s : ServicesPeres(b, ANumeroEleve, PremiereDateAnnee(b), DerniereDateAnnee(b))) {
    const auto* x = b.XiService()->Lire(s);
    if (x && x->NumeroMatiere == ANumeroMatiere) r.push_back(s);
  }
  return r;
}

}  // namespace

Cardinal TEleve::GetArticleNumero(const TypeEleve& AEleve) { return Exact(B("TEleve.GetArticleNumero"), AEleve); }

Cardinal TEleve::GetArticleNumero(Cardinal A_IBase, const TypeEleve& AEleve) {
  return Exact(BaseXiVlqDeRang(A_IBase, "TEleve.GetArticleNumero"), AEleve);
}

Cardinal TEleve::GetByNomPrenomDateDeNaissance(const String& ANom, const String& APrenom, TDateTime ADateNaissance,
                                               TypeEleve& AEleve) {
  auto* t = B("TEleve.GetByNomPrenomDateDeNaissance").XiEleve();
  if (!t) return 0;
  const String nom = model::shared::TypeChaineCourte25(model::shared::Rogner(ANom)).TexteSansControle();
  const String prenom = model::shared::TypeChaineCourte25(model::shared::Rogner(APrenom)).TexteSansControle();
  Cardinal trouve = 0;
  ParcourirTable(t, [&] {
    const TypeEleve& e = t->ArticleCourant;
    AEleve = e;
    if (e.InfoNaissance.Date == ADateNaissance && LibellesEgaux(e.Nom, nom) && LibellesEgaux(e.Prenom, prenom))
      trouve = t->NumArticleCourant;
    return trouve != 0;
  });
  return trouve;
}

Cardinal TEleve::GetArticleNumeroParLogin(const core::TypeLoginCrypte& ALogin) {
  auto* t = B("TEleve.GetArticleNumeroParLogin").XiEleve();
  if (!t) return 0;
  TypeEleve cle;
  cle.Login = ALogin;
  for (Cardinal n : t->IndexParLogin()->TrouverNumeros(cle, 1)) {
    const TypeEleve* e = t->Lire(n);
    if (!e->Historique && core::LoginsCryptesEgaux(e->Login, ALogin)) return n;
  }
  return 0;
}

bool TEleve::EstHistorique(Cardinal ANumero) { return B("TEleve.EstHistorique").XiEleve()->Get(ANumero).Historique; }

bool TEleve::LEleveEstArchiveDansLHistorique(Cardinal ANumero) {
  namespace as = model::assessment;
  auto* h = B("TEleve.LEleveEstArchiveDansLHistorique").XiHistorique();
  return h && ANumero != 0 &&
         !h->NumerosHistoriqueDeEleveNumero(as::TypeGenreEleveHistorique::EH_Eleve, ANumero,
                                            as::TXiHistorique::kToutesLesAnnees, true)
              .empty();
}

bool TEleve::GetMotDePasse(Cardinal ANumero, core::TypeMotDePasseCrypte& AMotDePasse) {
  const TypeEleve* e = Lire(B("TEleve.GetMotDePasse"), ANumero);
  if (!e || e->Historique) return false;
  AMotDePasse = e->MotDePasse;
  return true;
}

String TEleve::StrOptionLangueRegionaleActive(Cardinal ANumero) {
  const TypeEleve* e = Lire(B("TEleve.StrOptionLangueRegionaleActive"), ANumero);
  return e && e->OptionLangueRegionaleA2 ? u"O" : u"N";
}

String TEleve::StrClasseALaDate(Cardinal ANumero, TDateTime ADate) {
  auto& b = B("TEleve.StrClasseALaDate");
  const TCardinalDynArray classes = ClassesDeLEleveEntreLesDates(ANumero, ADate, ADate);
  const auto* c = classes.size() == 1 && b.XiClasse() ? b.XiClasse()->Lire(classes[0]) : nullptr;
  return c ? c->Nom.TexteSansControle() : String();
}

String MiseEnFormeTelephonePortable(const String& ANumero) {
  if (ANumero.empty() || ANumero.size() > 10) return ANumero;
  String r;
  for (size_t i = 0; i < ANumero.size(); i += 2) {
    if (i) r += u' ';
    r += ANumero.substr(i, 2);
  }
  return r;
}

String TelephoneAvecEspaces(const String& ANumero, bool AAvecEspaces) {
  const String t = model::shared::Rogner(ANumero);
  return AAvecEspaces && !t.empty() ? MiseEnFormeTelephonePortable(t) : ANumero;
}

String StrTelephonePortableEleve(Cardinal ANumero) {
  const TypeEleve* e = Lire(B("StrTelephonePortableEleve"), ANumero);
  return e ? MiseEnFormeTelephonePortable(e->TelephonePortable.Numero) : String();
}

core::TypeLoginCrypte LoginEleve(Cardinal ANumero) {
  const TypeEleve* e = Lire(B("LoginEleve"), ANumero);
  return e ? e->Login : core::ChaineVersLoginCrypte(u"");
}

core::TypeMotDePasseCrypte MotDePasseEleve(Cardinal ANumero) {
  const TypeEleve* e = Lire(B("MotDePasseEleve"), ANumero);
  return e ? e->MotDePasse : core::ChaineVersMotDePasseCrypte(u"");
}

bool LoginDejaUtilise(Cardinal ANumeroEleveExclu, const core::TypeLoginCrypte& ALogin) {
  auto* t = B("LoginDejaUtilise").XiEleve();
  if (!t) return false;
  TypeEleve cle;
  cle.Login = ALogin;
  for (Cardinal n : t->IndexParLogin()->TrouverNumeros(cle, 1))
    if (n != ANumeroEleveExclu && core::LoginsCryptesEgaux(t->Lire(n)->Login, ALogin)) return true;
  return false;
}

String BaseLoginEleve(const String& ANom, const String& APrenom) {
  const auto nettoyer = [](const String& A) {
    String r;
    for (char16_t c : platform::EnMajuscules(A))
      if (c != u'-' && c != u'_' && c != u',' && c != u'\'') r += c;
    return r;
  };
  const String nom = nettoyer(ANom), prenom = nettoyer(APrenom);
  if (nom.size() > 4) return nom;
  String base = nom + prenom.substr(0, 5 - nom.size());
  while (base.size() <= 4) base += static_cast<char16_t>(u'0' + platform::SourceAleatoireCourante().Suivant(9));
  return base;
}

core::TypeLoginCrypte GenererLoginEleve(Cardinal ANumero) {
  const TypeEleve* e = Lire(B("GenererLoginEleve"), ANumero);
  if (!e) return core::ChaineVersLoginCrypte(u"");
  const String base = BaseLoginEleve(e->Nom, e->Prenom);
  core::TypeLoginCrypte login = core::ChaineVersLoginCrypte(base);
  for (int i = 1; i <= 1000 && LoginDejaUtilise(ANumero, login); ++i)
    login = core::ChaineVersLoginCrypte(base + Nombre(i));
  return login;
}

core::TypeMotDePasseCrypte GenererMotDePasseEleveAleatoire(int ANombreCaracteres) {
  return core::ChaineVersMotDePasseCrypte(TexteSecret(ANombreCaracteres));
}

void InstallerSourceSecreteMotsDePasse(TSourceSecrete ASource) { SourceSecrete() = std::move(ASource); }

TDateTime DateSortieEleveAutorisee(Cardinal ANumeroEleve, bool AForcer, TDateTime ADateSortie) {
  auto* t = B("DateSortieEleveAutorisee").XiEleve();
  if (t) t->AccederParNumero(ANumeroEleve);
  const TDateTime derniere = DateDerniereNoteEleve(ANumeroEleve, model::assessment::kDateFinIndefinie);
  if (ADateSortie != 0 && ADateSortie < derniere) return AForcer ? derniere : -1;
  return ADateSortie;
}

}  // namespace business::people

namespace business::people {

namespace {

const TypeEleve* LireCourant(TBaseXiVlq& ABase) { return Lire(ABase, Courant(ABase)); }

String TexteDe(const char* AOperation, Cardinal ANumero, const String TypeEleve::*AChamp) {
  const TypeEleve* e = Lire(B(AOperation), ANumero);
  return e ? e->*AChamp : String();
}

String DateNaissance(const TypeEleve* AEleve) {
  return AEleve && AEleve->InfoNaissance.Date > 0 ? core::TMethodesCalendrier::DateCourte(AEleve->InfoNaissance.Date)
                                                  : String();
}

const model::shared::TypeExamenScolaire* ExamenDe(TBaseXiVlq& ABase, Cardinal ANumero) {
  const TypeEleve* e = Lire(ABase, ANumero);
  return e && ABase.XiExamenScolaire() ? ABase.XiExamenScolaire()->Lire(e->NumeroExamenScolaire) : nullptr;
}

}  // namespace

Cardinal TEleve::GetArticleHistoriqueNumero(const String& ANom, const String& APrenom, TDateTime ADateNaissance) {
  TypeEleve e;
  const Cardinal n = GetByNomPrenomDateDeNaissance(ANom, APrenom, ADateNaissance, e);
  return n && e.Historique ? n : 0;
}

bool TEleve::EstDeNiveau(Cardinal ANumeroEleve, TypeEnumereLibelleNiveauParDefaut ANiveau) {
  auto* requetes = B("TEleve.EstDeNiveau").RequetesEleve();
  const Cardinal classe = requetes ? requetes->NumeroDerniereClasseDeLEleveNumero(ANumeroEleve) : 0;
  return classe && TClasse::EstDeNiveau(classe, ANiveau);
}

TCardinalDynArray TEleve::ListeElevesDuServiceNumero(Cardinal ANumeroService,
                                                     const model::queries::TypePeriodeNotationCalcul& APeriode) {
  auto& b = B("TEleve.ListeElevesDuServiceNumero");
  TCardinalDynArray r;
  auto* services = b.XiService();
  if (!services || !b.XiEleve() || !services->Lire(ANumeroService)) return r;
  TSauvegardeCurseur garde(services);
  services->AccederParNumero(ANumeroService);
  business::assessment::ParcourirElevesDuServiceCourant(
      [&] {
        r.push_back(b.XiEleve()->NumArticleCourant);
        return false;
      },
      APeriode.DateDebutNotation, APeriode.DateFinNotation);
  return r;
}

TCardinalDynArray TEleve::ListeNumeroServicesPeresEleve(Cardinal ANumeroEleve, TDateTime ADateDebut,
                                                        TDateTime ADateFin) {
  auto& b = B("TEleve.ListeNumeroServicesPeresEleve");
  TCardinalDynArray r = ServicesPeres(b, ANumeroEleve, ADateDebut, ADateFin);
  if (b.XiEleve()) b.XiEleve()->AccederParNumero(ANumeroEleve);
  return r;
}

bool TEleve::TrouverMatiereDansServicesDeLEleve(Cardinal ANumeroMatiere, Cardinal ANumeroEleve) {
  return !ServicesDeLaMatiere(ANumeroMatiere, ANumeroEleve, "TEleve.TrouverMatiereDansServicesDeLEleve").empty();
}

TCardinalDynArray TEleve::ListeServicesDansLaMatiereNumeroPourEleveNumero(Cardinal ANumeroMatiere,
                                                                          Cardinal ANumeroEleve) {
  return ServicesDeLaMatiere(ANumeroMatiere, ANumeroEleve, "TEleve.ListeServicesDansLaMatiereNumeroPourEleveNumero");
}

TCardinalDynArray TEleve::GetTableauEquipePedagogiqueDEleve(Cardinal ANumeroEleve) {
  auto* requetes = B("TEleve.GetTableauEquipePedagogiqueDEleve").RequetesEleve();
  TCardinalDynArray r;
  if (!requetes || !ANumeroEleve) return r;
  for (Cardinal c : requetes->ListeDesClassesDeLEleveNumero(ANumeroEleve)) {
    const TCardinalDynArray equipe = TClasse::GetTableauEquipePedagogiqueDeClasse(c, false);
    r.insert(r.end(), equipe.begin(), equipe.end());
  }
  for (Cardinal g : requetes->ListeDesGroupesDeLEleveNumero(ANumeroEleve, false)) {
    const TCardinalDynArray equipe = TGroupe::GetTableauEquipePedagogiqueDeGroupe(g);
    r.insert(r.end(), equipe.begin(), equipe.end());
  }
  return r;
}

bool TEleve::LeProfesseurFaitPartieDeLEquipePedagogiqueDEleve(Cardinal ANumeroProfesseur, Cardinal ANumeroEleve) {
  if (!ANumeroProfesseur || !ANumeroEleve) return false;
  const TCardinalDynArray equipe = GetTableauEquipePedagogiqueDEleve(ANumeroEleve);
  return std::find(equipe.begin(), equipe.end(), ANumeroProfesseur) != equipe.end();
}

bool TEleve::IneValid(const String& AIne) { return !model::shared::Rogner(AIne).empty(); }

TCardinalDynArray TEleve::ListeDesElevesDuTableauAvecOptionLangueRegionale(const TCardinalDynArray& ATableauEleves) {
  auto& b = B("TEleve.ListeDesElevesDuTableauAvecOptionLangueRegionale");
  TCardinalDynArray r;
  for (Cardinal n : ATableauEleves) {
    const TypeEleve* e = Lire(b, n);
    if (e && e->OptionLangueRegionaleA2) r.push_back(n);
  }
  return r;
}

String TEleve::StrNomEtPrenom(Cardinal ANumero) {
  const TypeEleve* e = Lire(B("TEleve.StrNomEtPrenom"), ANumero);
  return e ? e->Nom + u" " + e->Prenom : String();
}

String TEleve::StrCodeEtabl(const TypeEleve& AEleve) {
  if (!AEleve.NumeroRNE.empty()) return AEleve.NumeroRNE;
  auto* requetes = B("TEleve.StrCodeEtabl").RequetesEtablissementBase();
  return requetes ? requetes->RNEPrincipal() : String();
}

String TEleve::StrCodePostal(Cardinal ANumero) {
  return TexteDe("TEleve.StrCodePostal", ANumero, &TypeEleve::CodePostal);
}

core::TypeLoginCrypte TEleve::StrLogin(Cardinal ANumero) { return LoginEleve(ANumero); }

String StrNomEtPrenomEleveSelonMode(Cardinal ANumero, TypeModeNomEtPrenom AMode) {
  const TypeEleve* e = Lire(B("StrNomEtPrenomEleveSelonMode"), ANumero);
  return e ? model::queries::TRequetesVisuEleve::StrNomEtPrenomSelonMode(*e, AMode) : String();
}

String StrEleveNumero(Cardinal ANumero) {
  return StrNomEtPrenomEleveSelonMode(ANumero, TypeModeNomEtPrenom::MNP_Nom_Prenom);
}

String StrNomEtPrenomEleveCourant() { return StrEleveNumero(Courant(B("StrNomEtPrenomEleveCourant"))); }

String StrPremierPrenomEleve(Cardinal ANumero) {
  const TypeEleve* e = Lire(B("StrPremierPrenomEleve"), ANumero);
  return e ? model::queries::TRequetesVisuEleve::StrPremierPrenom(*e) : String();
}

String StrPremierPrenomEleveCourant() { return StrPremierPrenomEleve(Courant(B("StrPremierPrenomEleveCourant"))); }

String StrClassesEleve(Cardinal ANumero, TDateTime ADateDebut, TDateTime ADateFin) {
  auto& b = B("StrClassesEleve");
  const TypeEleve* e = Lire(b, ANumero);
  if (!e) return String();
  if (e->Historique) return core::Traduire(u"VlqEleveHistorique");
  auto* classes = b.XiClasse();
  const TCardinalDynArray siennes = ClassesDeLEleveEntreLesDates(ANumero, ADateDebut, ADateFin);
  String r;
  if (!classes || siennes.empty()) return r;
  classes->ParcourirCourant(
      classes->IndexParNom(),
      [&] {
        if (std::binary_search(siennes.begin(), siennes.end(), classes->NumArticleCourant)) {
          if (!r.empty()) r += u", ";
          r += classes->ArticleCourant.Nom.TexteSansControle();
        }
        return false;
      },
      true);
  return r;
}

String StrClassesEleveCourant(TDateTime ADateDebut, TDateTime ADateFin) {
  return StrClassesEleve(Courant(B("StrClassesEleveCourant")), ADateDebut, ADateFin);
}

String StrClasseEleve(Cardinal ANumero, TDateTime ADateDebut, TDateTime ADateFin) {
  auto& b = B("StrClasseEleve");
  const TypeEleve* e = Lire(b, ANumero);
  if (!e) return String();
  if (e->Historique) {
    // The class of his latest father row, current or of a past year.
    namespace as = model::assessment;
    auto* h = b.XiHistorique();
    const auto peres = h ? h->NumerosHistoriqueDeEleveNumero(as::TypeGenreEleveHistorique::EH_Eleve, ANumero,
                                                             as::TXiHistorique::kToutesLesAnnees, false)
                         : objectdb::TCardinalDynArray{};
    if (peres.empty()) return String();
    const as::TypeHistorique& l = *h->Lire(peres.front());
    if (l.GenreClasseHistorique == as::TypeGenreClasseHistorique::CH_ClasseHistorique) {
      const auto* c = b.XiClasseHistorique() ? b.XiClasseHistorique()->Lire(l.NumeroClasse) : nullptr;
      return c ? c->Nom : String();
    }
    const auto* c = b.XiClasse() ? b.XiClasse()->Lire(l.NumeroClasse) : nullptr;
    return c ? c->Nom.TexteSansControle() : String();
  }
  const Cardinal classe = ClasseDeLEleveEntreLesDates(ANumero, ADateDebut, ADateFin);
  const auto* c = classe && b.XiClasse() ? b.XiClasse()->Lire(classe) : nullptr;
  return c ? c->Nom.TexteSansControle() : String();
}

String StrAdresseEleve(Cardinal ANumero) {
  const TypeEleve* e = Lire(B("StrAdresseEleve"), ANumero);
  if (!e) return String();
  return e->Adresse1 + u" " + e->Adresse2 + u" " + e->Adresse3 + u" " + e->Adresse4 + u"\r\n" + e->CodePostal + u" " +
         e->Ville;
}

String StrEmailEleve(Cardinal ANumero) { return TexteDe("StrEmailEleve", ANumero, &TypeEleve::Email); }
String StrEmailEleveCourant() { return StrEmailEleve(Courant(B("StrEmailEleveCourant"))); }

String StrDateNaissanceEleve(Cardinal ANumero) { return DateNaissance(Lire(B("StrDateNaissanceEleve"), ANumero)); }
String StrDateNaissanceEleveCourant() { return DateNaissance(LireCourant(B("StrDateNaissanceEleveCourant"))); }

String StrSerieExamenEleve(Cardinal ANumero) {
  const auto* x = ExamenDe(B("StrSerieExamenEleve"), ANumero);
  return x ? core::Traduire(u"VlqExamenScolaireSerie") + u" " + x->LibelleLong.TexteSansControle() : String();
}

String StrAbreviationExamenEleve(Cardinal ANumero) {
  const auto* x = ExamenDe(B("StrAbreviationExamenEleve"), ANumero);
  return x ? x->Abreviation.TexteSansControle() : String();
}

core::TypeLoginCrypte LoginEleveCourant() { return LoginEleve(Courant(B("LoginEleveCourant"))); }

core::TypeLoginCrypte LoginENTEleve(Cardinal ANumero) {
  const TypeEleve* e = Lire(B("LoginENTEleve"), ANumero);
  return e ? e->LoginENT : core::ChaineVersLoginCrypte(u"");
}

core::TypeLoginCrypte LoginENTEleveCourant() { return LoginENTEleve(Courant(B("LoginENTEleveCourant"))); }

core::TypeMotDePasseCrypte MotDePasseEleveCourant() { return MotDePasseEleve(Courant(B("MotDePasseEleveCourant"))); }

bool LoginDejaUtiliseParAutreQueEleveCourant(const core::TypeLoginCrypte& ALogin) {
  return LoginDejaUtilise(Courant(B("LoginDejaUtiliseParAutreQueEleveCourant")), ALogin);
}

core::TypeLoginCrypte GenererLoginEleveCourant() { return GenererLoginEleve(Courant(B("GenererLoginEleveCourant"))); }

core::TypeLoginCrypte GenererIdentifiantAleatoire() { return core::ChaineVersLoginCrypte(TexteSecret(16)); }

bool ModifierEstExportePostBacEleveCourant(bool AValeur) {
  auto* t = B("ModifierEstExportePostBacEleveCourant").XiEleve();
  if (!t || !t->NumArticleCourant) return false;
  t->ArticleCourant.EstExportePostBac = AValeur;
  return t->ModifierArticleCourant();
}

bool EleveEstHistorique(Cardinal ANumero) {
  const TypeEleve* e = Lire(B("EleveEstHistorique"), ANumero);
  return e && e->Historique;
}

bool EleveCourantEstHistorique() { return EleveEstHistorique(Courant(B("EleveCourantEstHistorique"))); }

Cardinal NumerosElevesNonHistoriques(TCardinalDynArray& ATableau) {
  auto* t = B("NumerosElevesNonHistoriques").XiEleve();
  ATableau.clear();
  if (!t) return 0;
  ParcourirTable(t, [&] {
    if (!t->ArticleCourant.Historique) ATableau.push_back(t->NumArticleCourant);
    return false;
  });
  return static_cast<Cardinal>(ATableau.size());
}

bool PositionnerEleveParIdent(Cardinal AIdent) {
  auto* t = B("PositionnerEleveParIdent").XiEleve();
  const Cardinal n = t && AIdent ? t->IdentEnNumero(AIdent) : 0;
  return n && t->AccederParNumero(n);
}

bool ExisteEleveDIdent(Cardinal AIdent) {
  auto* t = B("ExisteEleveDIdent").XiEleve();
  if (!t) return false;
  TSauvegardeCurseur garde(t);
  return PositionnerEleveParIdent(AIdent);
}

bool PositionnerEleveParNumeroNational(const String& ANumeroNational) {
  auto* t = B("PositionnerEleveParNumeroNational").XiEleve();
  if (!t) return false;
  TypeEleve cle;
  cle.NumeroNational = ANumeroNational.substr(0, 13);
  for (Cardinal n : t->IndexParNumeroNational()->TrouverNumeros(cle, 1))
    if (t->Lire(n)->NumeroNational == cle.NumeroNational) return t->AccederParNumero(n);
  return false;
}

bool RegimeComprendRepas(Cardinal ANumeroRegime, TypeGenreRepasEleve AGenreRepas) {
  auto* t = B("RegimeComprendRepas").XiRegimeEleve();
  const auto* r = t && ANumeroRegime ? t->Lire(ANumeroRegime) : nullptr;
  return r && r->GenreRegime.Contient(AGenreRepas);
}

bool RegimeComprendRepasMidi(Cardinal ANumeroRegime) {
  return RegimeComprendRepas(ANumeroRegime, TypeGenreRepasEleve::RepasMidi);
}

bool RegimeCourantComprendRepasMidi() {
  auto* t = B("RegimeCourantComprendRepasMidi").XiRegimeEleve();
  return t && RegimeComprendRepasMidi(t->NumArticleCourant);
}

bool ParcourirRegimes(const TRappelParcours& ARappel) {
  return ParcourirTable(B("ParcourirRegimes").XiRegimeEleve(), ARappel);
}

bool ElevePrendRepas(Cardinal ANumeroEleve, TypeGenreRepasEleve AGenreRepas, TDateTime ADate) {
  auto& b = B("ElevePrendRepas");
  const TypeEleve* e = Lire(b, ANumeroEleve);
  if (!e || !b.ParametresGrille()) return false;
  if (!RegimeComprendRepas(e->InfoAnnees[model::assessment::TypeGenreAnnee::IA_Encours].NumeroRegime, AGenreRepas))
    return false;
  const core::Integer jour = b.ParametresGrille()->DateEnJourHebdo(ADate);
  return jour >= 0 && jour < 7 && e->RegimeHebdomadaire[static_cast<size_t>(jour)].Contient(AGenreRepas);
}

void GroupesDeLEleve(Cardinal ANumeroEleve, core::TTableauIndices& AGroupes) {
  auto& b = B("GroupesDeLEleve");
  auto* groupes = b.XiGroupe();
  if (!groupes) return;
  business::assessment::ParcourirGroupesDeLEleveEntreLesDates(
      [&] {
        AGroupes.AjouterUnIndice(groupes->NumArticleCourant);
        return false;
      },
      ANumeroEleve, true, PremiereDateAnnee(b), DerniereDateAnnee(b));
}

void GroupesDeLEleveCourant(core::TTableauIndices& AGroupes) {
  GroupesDeLEleve(Courant(B("GroupesDeLEleveCourant")), AGroupes);
}

void RecopierAttestationsASSR(Cardinal ANumeroEleve, const TypeEleve& AEleve) {
  using model::assessment::TypeEtatAttestation;
  const auto contrat = [](TypeEtatAttestation A) { return static_cast<model::contracts::TypeEtatAttestation>(A); };
  if (AEleve.ASSR1 != TypeEtatAttestation::ATT_NonRempli)
    AppelEleve("RecopierAttestationsASSR",
               [&](IServiceEleve& s) { return s.ModifierASSR1(ANumeroEleve, contrat(AEleve.ASSR1)); });
  if (AEleve.ASSR2 != TypeEtatAttestation::ATT_NonRempli)
    AppelEleve("RecopierAttestationsASSR",
               [&](IServiceEleve& s) { return s.ModifierASSR2(ANumeroEleve, contrat(AEleve.ASSR2)); });
}

void RetirerEleveDeSesClassesEtGroupes(Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin) {
  auto& b = B("RetirerEleveDeSesClassesEtGroupes");
  auto* requetes = b.RequetesEleve();
  if (requetes)
    for (Cardinal g : requetes->ListeDesGroupesDeLEleveNumero(ANumeroEleve, ADateDebut, ADateFin, false))
      SupprimerEleveDuGroupe(ANumeroEleve, g, ADateDebut, ADateFin);
  AffecterClasseEleve(ANumeroEleve, 0, ADateDebut, ADateFin);
}

bool ParcourirOrientationsEleveCourant(const TRappelParcours& ARappel) {
  TBaseXiVlq& b = B("ParcourirOrientationsEleveCourant");
  auto* t = b.XiOrientationEleve();
  if (!t || !b.XiEleve() || b.XiEleve()->NumArticleCourant == 0) return false;
  model::schoollife::TypeOrientationEleve cle{};
  cle.NumeroEleve = b.XiEleve()->NumArticleCourant;
  return ParcourirParCle(t, t->IndexParEleveGenreOrientationEtOrdre(), cle, 1, ARappel);
}

bool PositionnerOrientationEleve(Cardinal ANumeroEleve, Cardinal AOrdre, TypeGenreOrientation AGenreOrientation) {
  auto* t = B("PositionnerOrientationEleve").XiOrientationEleve();
  if (!t) return false;
  const Cardinal n = t->NumeroArticleDEleveGenreOrientationEtOrdre(ANumeroEleve, AGenreOrientation, AOrdre);
  t->AccederParNumero(n);
  return n != 0 && t->NumArticleCourant == n;
}

bool SupprimerOrientationEleve(Cardinal ANumero) {
  return model::contracts::EnveloppeBooleenne<model::contracts::IServiceOrientationEleve>(
      B("SupprimerOrientationEleve").ListeProxies(),
      [&](model::contracts::IServiceOrientationEleve& s) { return s.Supprimer(ANumero); });
}

bool SupprimerOrientationEleveCourante() {
  auto* t = B("SupprimerOrientationEleveCourante").XiOrientationEleve();
  return t && SupprimerOrientationEleve(t->NumArticleCourant);
}

namespace {
// The opinions' texts when no language module gives one.
[[maybe_unused]] const bool kTextesAvisOrientationDeclares = [] {
  core::DeclarerTexteParDefaut(u"VlqOrientationEleveAucun", u"Aucun");
  core::DeclarerTexteParDefaut(u"VlqOrientationEleveFavorable", u"Favorable");
  core::DeclarerTexteParDefaut(u"VlqOrientationEleveReserve", u"R\u00E9serv\u00E9");
  core::DeclarerTexteParDefaut(u"VlqOrientationEleveDefavorable", u"D\u00E9favorable");
  core::DeclarerTexteParDefaut(u"VlqOrientationEleveTresFav", u"Tr\u00E8s favorable");
  return true;
}();
}  // namespace

void StrAvisOrientation(core::Byte AAvis, String& ATexte) {
  static const char16_t* const kCles[] = {u"VlqOrientationEleveAucun", u"VlqOrientationEleveFavorable",
                                          u"VlqOrientationEleveReserve", u"VlqOrientationEleveDefavorable",
                                          u"VlqOrientationEleveTresFav"};
  if (AAvis < std::size(kCles)) ATexte = core::Traduire(kCles[AAvis]);
}

bool PeriodeNotationEstDeGenre(Cardinal ANumeroPeriodeNotation, TypeGenreOrientation AGenreOrientation) {
  using model::shared::TypeNotationSemestrielle;
  using model::shared::TypeNotationTrimestrielle;
  using GN = model::params::TypeGenreNotation;
  using GO = TypeGenreOrientation;
  auto* t = B("PeriodeNotationEstDeGenre").XiPeriodeNotation();
  const auto* p = t ? t->Lire(ANumeroPeriodeNotation) : nullptr;
  if (!p) return false;
  const auto& i = p->InfosPeriodeNotation;
  const bool trimestres = i.GenreNotation == GN::Trimestrielle, semestres = i.GenreNotation == GN::Semestrielle;
  switch (AGenreOrientation) {
    case GO::CO_DemandeFamilleT2:
    case GO::CO_AvisConseil:
      return (trimestres && i.NotationTrimestrielle == TypeNotationTrimestrielle::Trimestre2) ||
             (semestres && i.NotationSemestrielle == TypeNotationSemestrielle::Semestre1);
    case GO::CO_DemandeFamilleT3:
    case GO::CO_DecisionConseil:
      return (trimestres && i.NotationTrimestrielle == TypeNotationTrimestrielle::Trimestre3) ||
             (semestres && i.NotationSemestrielle == TypeNotationSemestrielle::Semestre2) ||
             i.GenreNotation == GN::Annuelle;
    default:
      return false;
  }
}

TypeTableauIndices& TableauIndicesEleves() {
  static TypeTableauIndices t;
  return t;
}

void ReinitialiserTableauIndicesEleves() { core::ReinitialiserTableauIndices(TableauIndicesEleves()); }

bool ModifierIdentSconetEleve(Cardinal ANumeroEleve, Cardinal AIdentSconet) {
  return AppelEleve("ModifierIdentSconetEleve",
                    [&](IServiceEleve& s) { return s.ModifierIdentSconet(ANumeroEleve, AIdentSconet); });
}

bool ModifierEleve(Cardinal ANumeroEleve, const model::contracts::TypeEleve& AEleve, bool ATenterDeRestaurer) {
  return AppelEleve("ModifierEleve",
                    [&](IServiceEleve& s) { return s.Modifier(ANumeroEleve, AEleve, ATenterDeRestaurer); });
}

bool ModifierDernierEtablissementEleves(const TCardinalDynArray& ATableauEleves, Cardinal ANumeroEtablissement) {
  return AppelEleves("ModifierDernierEtablissementEleves", ATableauEleves, [&](IServiceEleve& s, const auto& t, auto o) {
    return s.ModifierDernierEtablissementTableau(t, ANumeroEtablissement, o);
  });
}

bool ModifierLoginCASEleve(Cardinal ANumeroEleve, const core::TypeLoginCrypte& ALoginCAS) {
  return AppelEleve("ModifierLoginCASEleve", [&](IServiceEleve& s) {
    return s.ModifierLoginCAS(ANumeroEleve, model::contracts::ArgumentContrat(ALoginCAS));
  });
}

bool ModifierExamenScolaireEleves(const TCardinalDynArray& ATableauEleves, Cardinal ANumeroExamenScolaire) {
  return AppelEleves("ModifierExamenScolaireEleves", ATableauEleves, [&](IServiceEleve& s, const auto& t, auto o) {
    return s.ModifierExamenScolaireTableau(t, ANumeroExamenScolaire, o);
  });
}

bool ModifierAttributHistoriqueEleve(Cardinal ANumeroEleve, bool AHistorique) {
  return AppelEleve("ModifierAttributHistoriqueEleve",
                    [&](IServiceEleve& s) { return s.ModifierAttributHistorique(ANumeroEleve, AHistorique); });
}

bool ModifierAttributHistoriqueEleveCourant(bool AHistorique) {
  auto* t = B("ModifierAttributHistoriqueEleveCourant").XiEleve();
  return t && ModifierAttributHistoriqueEleve(t->NumArticleCourant, AHistorique);
}

bool SupprimerEleves(const TCardinalDynArray& ATableauEleves) {
  return AppelEleves("SupprimerEleves", ATableauEleves,
                     [&](IServiceEleve& s, const auto& t, auto o) { return s.SupprimerTableau(t, o); });
}

void AdapterEleveAuChangementDeNotation(model::params::TypeGenreNotation AGenre) {
  TBaseXiVlq& b = B("AdapterEleveAuChangementDeNotation");
  using GN = model::params::TypeGenreNotation;
  namespace ba = business::assessment;
  if (AGenre == GN::Trimestrielle || AGenre == GN::Semestrielle || AGenre == GN::Annuelle) {
    const auto vers = static_cast<std::uint8_t>(AGenre == GN::Trimestrielle ? 1 : AGenre == GN::Semestrielle ? 2 : 3);
    ba::ParcourirRelationsEleveServiceDeLEleveCourant([&] {
      ba::ConvertirPeriodeRelationEleveServiceCourante(static_cast<ba::TypeConversionPeriodeRelation>(vers));
      return false;
    });
    ParcourirAppreciationsDeLEleveCourant([&] {
      ConvertirPeriodeAppreciationCourante(static_cast<TypeConversionPeriode>(vers));
      return false;
    });
  }
  auto* orientations = b.XiOrientationEleve();
  ParcourirOrientationsEleveCourant([&] {
    const TypeGenreOrientation g = orientations->ArticleCourant.GenreOrientation;
    if (AGenre == GN::Annuelle &&
        (g == TypeGenreOrientation::CO_DemandeFamilleT2 || g == TypeGenreOrientation::CO_AvisConseil))
      SupprimerOrientationEleveCourante();
    return false;
  });
}

void PurgerResponsablesDElevesHistoriques() {
  TBaseXiVlq& b = B("PurgerResponsablesDElevesHistoriques");
  auto* eleves = b.XiEleve();
  auto* liens = b.XiRelationEleveResponsable();
  if (!eleves || !liens) return;
  TCardinalDynArray aSupprimer, responsables;
  for (Cardinal e : eleves->IndexCreation()->NumerosArticles()) {
    if (!eleves->Lire(e)->Historique) continue;
    for (Cardinal l : liens->NumerosArticlesDEleveNumero(e)) {
      aSupprimer.push_back(l);
      responsables.push_back(liens->Lire(l)->NumeroResponsable);
    }
  }
  if (aSupprimer.empty()) return;
  SupprimerTableauRelationEleveResponsable(aSupprimer);
  std::sort(responsables.begin(), responsables.end());
  responsables.erase(std::unique(responsables.begin(), responsables.end()), responsables.end());
  TCardinalDynArray seuls;
  for (Cardinal r : responsables)
    if (r != 0 && liens->NombreDElevesDeResponsableNumero(r) == 0) seuls.push_back(r);
  if (!seuls.empty()) SupprimerResponsablesTableau(seuls);
}

void CorrigerElevesAuChargement(const core::TypeVersion& AVersion) {
  TBaseXiVlq& b = B("CorrigerElevesAuChargement");
  auto* eleves = b.XiEleve();
  if (!eleves) return;
  if (AVersion.InferieurA(core::TypeVersion(9, 0, 0, 16), 4))
    ParcourirTable(eleves, [] {
      ModifierEstExportePostBacEleveCourant(false);
      return false;
    });
  // By number in creation order: the students' rows need not be read into
  // the window for these.
  const TCardinalDynArray tous = eleves->IndexCreation()->NumerosArticles();
  if (AVersion.InferieurA(core::TypeVersion(10, 0, 1, 0), 4))
    for (Cardinal e : tous) ModifierIdentSconetEleve(e, 4294967295u);
  auto* infos = b.XiInfosBrevetEleve();
  if (infos && (AVersion.InferieurA(core::TypeVersion(12, 0, 0, 1), 4) || BaseCouranteEnConversion())) {
    auto* relations = b.XiRelationClasseEleve();
    // Whether each class is lower-secondary, read once per class.
    std::vector<std::int8_t> college;
    const auto estCollege = [&](Cardinal AClasse) {
      if (AClasse >= college.size()) college.resize(AClasse + 1, -1);
      if (college[AClasse] < 0)
        college[AClasse] = b.RequetesClasse() && b.RequetesClasse()->LaClasseEstDeNiveauCollege(AClasse) ? 1 : 0;
      return college[AClasse] == 1;
    };
    for (Cardinal e : tous) {
      if (business::assessment::TInfosBrevetEleve::GetArticleNumero(e) != 0) continue;
      const Cardinal derniere = relations ? DerniereRelationClasseEleveDeLAnnee(e) : 0;
      const Cardinal classe = derniere ? relations->Lire(derniere)->NumeroClasse : 0;
      const Cardinal pilier =
          classe != 0 && estCollege(classe) && b.RequetesCompetenceEleve()
              ? b.RequetesCompetenceEleve()->NumeroRelationElevePilierLV1ParDefautDElevePourLVEA2Brevet(e)
              : 0;
      business::assessment::CreerInfosBrevetEleve(e, pilier);
    }
  }
  PurgerResponsablesDElevesHistoriques();
}

}  // namespace business::people
