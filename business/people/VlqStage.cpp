#include "business/people/VlqStage.h"

#include <string>

#include "business/people/TexteDeLigne.h"
#include "business/people/VlqClasse.h"
#include "business/people/VlqEleve.h"
#include "business/people/VlqEntreprise.h"
#include "business/people/VlqRelationStageMaitreDeStage.h"
#include "business/people/VlqSessionDeStage.h"
#include "business/people/VlqSujetDeStage.h"
#include "core/Chaines.h"
#include "core/ChainesRessources.h"
#include "core/Traduction.h"
#include "objectdb/ChargementBase.h"

namespace business::people {

namespace {

using model::schoollife::TXiStage;

[[maybe_unused]] const bool kTextesDeclares = [] {
  core::DeclarerTexteParDefaut(u"VlqConstDuMAJ", u"Du");
  core::DeclarerTexteParDefaut(u"VlqGestionDuStageAvenir", u"\u00C0 venir");
  core::DeclarerTexteParDefaut(u"VlqGestionDuStageEncours", u"En cours");
  core::DeclarerTexteParDefaut(u"VlqGestionDuStageInterrompu", u"Interrompu");
  core::DeclarerTexteParDefaut(u"VlqGestionDuStageTermine", u"Termin\u00E9");
  return true;
}();

TXiStage& Table(const char* AOperation) {
  TXiStage* t = BaseXiVlqCourante(AOperation).XiStage();
  if (!t) throw std::logic_error(std::string(AOperation) + " : aucune table des stages");
  return *t;
}

// The row, or the missing-row exception.
TypeStage Exige(const char* AOperation, Cardinal ANumero) { return Table(AOperation).Get(ANumero); }

template <class F>
String Texte(const char* AOperation, Cardinal ANumero, F&& ATexte) {
  return detail::TexteDeLigne(ANumero ? &Table(AOperation) : nullptr, ANumero, std::forward<F>(ATexte));
}

String EnDecimal(Cardinal AValeur) {
  const std::string d = std::to_string(AValeur);
  return String(d.begin(), d.end());
}

}  // namespace

// --- TStage

bool TStage::SessionDeStageNumeroUtilisee(Cardinal ANumeroSessionDeStage) {
  return !Table("TStage.SessionDeStageNumeroUtilisee").NumerosArticlesDeSessionDeStageNumero(ANumeroSessionDeStage).empty();
}

bool TStage::SessionDeStageEtEleveUtilisee(Cardinal ANumeroSessionDeStage, Cardinal ANumeroEleve) {
  return !Table("TStage.SessionDeStageEtEleveUtilisee")
              .NumerosArticlesDeSessionDeStageEtEleve(ANumeroSessionDeStage, ANumeroEleve)
              .empty();
}

bool TStage::SessionDeStageEtClasseUtilisee(Cardinal ANumeroSessionDeStage, Cardinal ANumeroClasse) {
  TBaseXiVlq& b = BaseXiVlqCourante("TStage.SessionDeStageEtClasseUtilisee");
  const auto session = b.XiSessionDeStage()->Get(ANumeroSessionDeStage);
  auto* membres = b.XiRelationClasseEleve();
  if (!membres) return false;
  model::assessment::TypeRelationClasseEleve cle{}, ligne{};
  cle.NumeroClasse = ANumeroClasse;
  cle.DateFin = session.DateDebut;
  objectdb::TypeXiSearch_ curseur;
  curseur.InitSearch(membres->IndexParClasseDateFinEtEleve(), &cle, 2);
  while (curseur.NextArticle(&ligne) && ligne.NumeroClasse == ANumeroClasse) {
    if (!ligne.Chevauche(session.DateDebut, session.DateFin)) continue;
    if (SessionDeStageEtEleveUtilisee(ANumeroSessionDeStage, ligne.NumeroEleve)) return true;
  }
  return false;
}

bool TStage::ExisteUneOffreDeStageAvecSessionDeStage(Cardinal ANumeroSessionDeStage) {
  TXiStage& t = Table("TStage.ExisteUneOffreDeStageAvecSessionDeStage");
  for (const Cardinal n : t.NumerosArticlesDeSessionDeStageNumero(ANumeroSessionDeStage))
    if (t.Lire(n)->NumeroOffreDeStage != 0) return true;
  return false;
}

Cardinal TStage::GetNumeroTypeDeStageDArticle(const TypeStage& AStage) {
  return BaseXiVlqCourante("TStage.GetNumeroTypeDeStageDArticle")
      .XiSessionDeStage()
      ->Get(AStage.NumeroSessionDeStage)
      .NumeroTypeDeStage;
}

Cardinal TStage::GetNumeroTypeDeStageDArticle(Cardinal ANumero) {
  const TypeStage* s = Table("TStage.GetNumeroTypeDeStageDArticle").Lire(ANumero);
  return s ? GetNumeroTypeDeStageDArticle(*s) : 0;
}

bool TStage::LEleveAAuMoinsUnStageNonInterrompu(Cardinal ANumeroEleve) {
  TXiStage& t = Table("TStage.LEleveAAuMoinsUnStageNonInterrompu");
  for (const Cardinal n : t.NumerosArticlesDEleveNumero(ANumeroEleve))
    if (t.Lire(n)->Etat != TypeEtatStage::ST_Interrompu) return true;
  return false;
}

// --- TChaineStage

String TChaineStage::StrEleve(const TypeStage& S, TypeModeNomEtPrenom AMode) {
  return StrNomEtPrenomEleveSelonMode(S.NumeroEleve, AMode);
}
String TChaineStage::StrEleve(Cardinal N, TypeModeNomEtPrenom AMode) {
  return Texte("TChaineStage.StrEleve", N, [&](const TypeStage& s) { return StrEleve(s, AMode); });
}
String TChaineStage::StrDateNaissanceEleve(Cardinal N) {
  return business::people::StrDateNaissanceEleve(Exige("TChaineStage.StrDateNaissanceEleve", N).NumeroEleve);
}
String TChaineStage::StrAdresseEleve(Cardinal N) {
  return business::people::StrAdresseEleve(Exige("TChaineStage.StrAdresseEleve", N).NumeroEleve);
}
String TChaineStage::StrPortableEleve(Cardinal N) {
  return StrTelephonePortableEleve(Exige("TChaineStage.StrPortableEleve", N).NumeroEleve);
}
String TChaineStage::StrEMailEleve(Cardinal N) { return StrEmailEleve(Exige("TChaineStage.StrEMailEleve", N).NumeroEleve); }
String TChaineStage::StrClasseEleve(Cardinal N) {
  return Texte("TChaineStage.StrClasseEleve", N,
               [](const TypeStage& s) { return StrClassesEleve(s.NumeroEleve, s.DateDebut, s.DateFin); });
}
String TChaineStage::StrProfPrincipalEleve(Cardinal N) {
  return Texte("TChaineStage.StrProfPrincipalEleve", N, [](const TypeStage& s) {
    const String r = StrProfesseursPrincipauxDeLEleveALaDate(s.NumeroEleve, s.DateDebut);
    return r == core::Traduire(u"VlqClasseSans") ? StrProfesseursPrincipauxDeLEleveALaDate(s.NumeroEleve, s.DateFin) : r;
  });
}
String TChaineStage::StrSessionDeStage(const TypeStage& S) {
  return BaseXiVlqCourante("TChaineStage.StrSessionDeStage").XiSessionDeStage()->Existe(S.NumeroSessionDeStage)
             ? TSessionDeStage::StrLibelle(S.NumeroSessionDeStage)
             : String();
}
String TChaineStage::StrSessionDeStage(Cardinal N) {
  return Texte("TChaineStage.StrSessionDeStage", N, [](const TypeStage& s) { return StrSessionDeStage(s); });
}
String TChaineStage::StrTypeDeStage(const TypeStage& S) {
  return BaseXiVlqCourante("TChaineStage.StrTypeDeStage").XiSessionDeStage()->Existe(S.NumeroSessionDeStage)
             ? TSessionDeStage::StrTypeDeStage(S.NumeroSessionDeStage)
             : String();
}
String TChaineStage::StrTypeDeStage(Cardinal N) {
  return Texte("TChaineStage.StrTypeDeStage", N, [](const TypeStage& s) { return StrTypeDeStage(s); });
}
String TChaineStage::StrSujetDeStage(const TypeStage& S) { return TSujetDeStage::StrLibelle(S.NumeroSujetDeStage); }
String TChaineStage::StrSujetDeStage(Cardinal N) {
  return Texte("TChaineStage.StrSujetDeStage", N, [](const TypeStage& s) { return StrSujetDeStage(s); });
}
String TChaineStage::StrSujetDetaille(const TypeStage& S, bool ASupprimerRC) {
  String r = S.SujetDetaille;
  if (ASupprimerRC) core::TMethodesChaine::RemplacerRetoursChariot(r, u" ");
  return r;
}
String TChaineStage::StrSujetDetaille(Cardinal N, bool ASupprimerRC) {
  return Texte("TChaineStage.StrSujetDetaille", N, [&](const TypeStage& s) { return StrSujetDetaille(s, ASupprimerRC); });
}
String TChaineStage::StrEntreprise(const TypeStage& S) { return TChaineEntreprise::StrRaisonSociale(S.NumeroEntreprise); }
String TChaineStage::StrEntreprise(Cardinal N) {
  return Texte("TChaineStage.StrEntreprise", N, [](const TypeStage& s) { return StrEntreprise(s); });
}

namespace {
template <class F>
String DeLEntreprise(const char* AOperation, Cardinal ANumero, F&& AChamp) {
  return Texte(AOperation, ANumero, [&](const TypeStage& s) { return AChamp(s.NumeroEntreprise); });
}
}  // namespace

String TChaineStage::StrAdresse1(Cardinal N) { return DeLEntreprise("StrAdresse1", N, &TChaineEntreprise::StrAdresse1); }
String TChaineStage::StrAdresse2(Cardinal N) { return DeLEntreprise("StrAdresse2", N, &TChaineEntreprise::StrAdresse2); }
String TChaineStage::StrAdresse3(Cardinal N) { return DeLEntreprise("StrAdresse3", N, &TChaineEntreprise::StrAdresse3); }
String TChaineStage::StrAdresse4(Cardinal N) { return DeLEntreprise("StrAdresse4", N, &TChaineEntreprise::StrAdresse4); }
String TChaineStage::StrCodePostal(Cardinal N) {
  return DeLEntreprise("StrCodePostal", N, &TChaineEntreprise::StrCodePostal);
}
String TChaineStage::StrVille(Cardinal N) { return DeLEntreprise("StrVille", N, &TChaineEntreprise::StrVille); }
String TChaineStage::StrPays(Cardinal N) {
  return DeLEntreprise("StrPays", N, [](Cardinal e) { return TChaineEntreprise::StrPays(e); });
}
String TChaineStage::StrFixe(Cardinal N) {
  return DeLEntreprise("StrFixe", N, [](Cardinal e) { return TChaineEntreprise::StrTelFixe(e, true); });
}
String TChaineStage::StrFax(Cardinal N) {
  return DeLEntreprise("StrFax", N, [](Cardinal e) { return TChaineEntreprise::StrFax(e, true); });
}
String TChaineStage::StrActiviteEntreprise(Cardinal N) {
  return TChaineEntreprise::StrActivite(Exige("TChaineStage.StrActiviteEntreprise", N).NumeroEntreprise);
}

String TChaineStage::StrEtat(const TypeStage& S) {
  switch (S.Etat) {
    case TypeEtatStage::ST_AVenir: return core::Traduire(u"VlqGestionDuStageAvenir");
    case TypeEtatStage::ST_EnCours: return core::Traduire(u"VlqGestionDuStageEncours");
    case TypeEtatStage::ST_Interrompu: return core::Traduire(u"VlqGestionDuStageInterrompu");
    case TypeEtatStage::ST_Termine: return core::Traduire(u"VlqGestionDuStageTermine");
  }
  return {};
}
String TChaineStage::StrEtat(Cardinal N) {
  return Texte("TChaineStage.StrEtat", N, [](const TypeStage& s) { return StrEtat(s); });
}

String TChaineStage::StrDateDebut(Cardinal N, const String& F) {
  return DateDeStage(Exige("TChaineStage.StrDateDebut", N).DateDebut, F);
}
String TChaineStage::StrDateFin(Cardinal N, const String& F) {
  return DateDeStage(Exige("TChaineStage.StrDateFin", N).DateFin, F);
}
String TChaineStage::StrDateInterruption(Cardinal N, const String& F) {
  return DateDeStage(Exige("TChaineStage.StrDateInterruption", N).DateInterruption, F);
}
String TChaineStage::StrDateDebut(Cardinal N, bool A) {
  return DateCourteDeStage(Exige("TChaineStage.StrDateDebut", N).DateDebut, A);
}
String TChaineStage::StrDateFin(Cardinal N, bool A) {
  return DateCourteDeStage(Exige("TChaineStage.StrDateFin", N).DateFin, A);
}
String TChaineStage::StrDateInterruption(Cardinal N, bool A) {
  return DateCourteDeStage(Exige("TChaineStage.StrDateInterruption", N).DateInterruption, A);
}

String TChaineStage::StrPeriode(Cardinal N, bool AAvecAnnee, bool AAfficherInterruption) {
  const TypeStage s = Exige("TChaineStage.StrPeriode", N);
  String r = PeriodeDeStage(s.DateDebut, s.DateFin, AAvecAnnee);
  if (AAfficherInterruption && s.Etat == TypeEtatStage::ST_Interrompu)
    r += u" (Interrompu le " + DateCourteDeStage(s.DateInterruption, AAvecAnnee) + u")";
  return r;
}

String TChaineStage::StrPeriodePublipostage(Cardinal N, bool AAvecAnnee) {
  const TypeStage s = Exige("TChaineStage.StrPeriodePublipostage", N);
  return core::Traduire(u"VlqConstDuMAJ") + u" " + DateCourteDeStage(s.DateDebut, AAvecAnnee) + u" " +
         core::Traduire(u"VlqConstAu") + u" " + DateCourteDeStage(s.DateFin, AAvecAnnee);
}

String TChaineStage::StrInfos(const TypeStage& S) {
  return u"Ident = " + EnDecimal(S.Ident) + u";" + u" Eleve = " + StrEleveNumero(S.NumeroEleve) + u" Entreprise = " +
         StrEntreprise(S) + u" SessionStage = " + StrSessionDeStage(S);
}
String TChaineStage::StrInfos(Cardinal N) {
  return Texte("TChaineStage.StrInfos", N, [](const TypeStage& s) { return StrInfos(s); });
}

// --- TTraitementStage

void TTraitementStage::TraitementApresChargementBase(const core::TypeVersion& AVersionLue,
                                                     const objectdb::TChargementBase& AChargement) {
  if (AVersionLue.InferieurA(core::TypeVersion(11, 0, 0, 9), 4) || AChargement.EnConversion())
    SupprimerStagesDElevesHistoriques();
}

void TTraitementStage::SupprimerStagesDElevesHistoriques() {
  TBaseXiVlq& b = BaseXiVlqCourante("TTraitementStage.SupprimerStagesDElevesHistoriques");
  TXiStage* t = b.XiStage();
  if (!t) return;
  TCardinalDynArray stages;
  for (const Cardinal n : t->NumerosArticles())
    if (TEleve::EstHistorique(t->Lire(n)->NumeroEleve)) stages.push_back(n);
  // The outcome is left: internships the service refused stay.
  if (!stages.empty()) static_cast<void>(SupprimerStages(stages));
}

}  // namespace business::people
