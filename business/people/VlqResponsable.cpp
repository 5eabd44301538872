#include "business/people/VlqResponsable.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "business/people/EnveloppesServices.h"
#include "business/people/VlqEleve.h"
#include "business/people/VlqRelationEleveResponsable.h"
#include "core/Traduction.h"
#include "model/queries/RequetesVisu_Pays.h"
#include "model/queries/RequetesVisu_Profession.h"
#include "model/queries/RequetesVisu_Situation.h"
#include "model/queries/Requetes_Personne.h"
#include "model/shared/TableQdr_Commun.h"
#include "core/Chaines.h"
#include "platform/Collation.h"
#include "platform/Texte.h"

namespace business::people {

namespace {

using model::shared::TXiResponsable;
using M = TypeModeNomEtPrenom;

TBaseXiVlq& B(const char* AOperation) { return BaseXiVlqCourante(AOperation); }

TXiResponsable& Table(TBaseXiVlq& ABase, const char* AOperation) {
  TXiResponsable* t = ABase.XiResponsable();
  if (!t) throw std::logic_error(std::string(AOperation) + " : table des responsables absente");
  return *t;
}
TXiResponsable& Table(const char* AOperation) { return Table(B(AOperation), AOperation); }

const TypeResponsable* Lire(const char* AOperation, Cardinal ANumero) {
  return ANumero ? Table(AOperation).Lire(ANumero) : nullptr;
}

// The row, raising the table's missing-row exception.
TypeResponsable Get(const char* AOperation, Cardinal ANumero) { return Table(AOperation).Get(ANumero); }

model::queries::TRequetesPersonne& Personnes(TBaseXiVlq& ABase) { return *ABase.RequetesPersonne(); }

// Walks the name index with a search cursor from the first row not below
// (ANom, APrenom) on the first ANiveau fields, AVisiter(number, row) saying
// whether to go on.
template <class F>
void ParcourirNoms(TXiResponsable& ATable, const String& ANom, const String& APrenom, int ANiveau, F&& AVisiter) {
  TypeResponsable cle, ligne;
  cle.Nom = model::shared::Rogner(ANom);
  cle.Prenoms = model::shared::Rogner(APrenom);
  objectdb::TypeXiSearch_ curseur;
  curseur.InitSearch(ATable.IndexParNomPrenomCiviliteEtCoordonnees(), &cle, ANiveau);
  while (curseur.NextArticle(&ligne))
    if (!AVisiter(curseur.FNumero, ligne)) return;
}

// Every guardian in name order kept by AGarder.
template <class P>
TListeCardinal NomsASC(TXiResponsable& ATable, P&& AGarder) {
  TListeCardinal r;
  ParcourirIndexAvecCurseur(ATable, ATable.IndexParNomPrenomCiviliteEtCoordonnees(),
                            [&](Cardinal n, const TypeResponsable& x) {
                              if (AGarder(x)) r.push_back(n);
                              return false;
                            });
  return r;
}

TListeCardinal DeNomPrenomEtAdresse(TBaseXiVlq& ABase, const String& ANom, const String& APrenom,
                                    const String& AAdresse1, const char* AOperation) {
  TListeCardinal r;
  ParcourirNoms(Table(ABase, AOperation), ANom, APrenom, 2, [&](Cardinal n, const TypeResponsable& x) {
    if (!LibellesEgaux(x.Nom, ANom) || !LibellesEgaux(x.Prenoms, APrenom)) return false;
    if (!LibellesEgaux(Personnes(ABase).InfosAdresseResponsable(n).Adresse1, AAdresse1)) return false;
    r.push_back(n);
    return true;
  });
  return r;
}

// The guardians in creation order kept by AGarder; the count.
template <class P>
Cardinal EnOrdreDeCreation(const char* AOperation, TCardinalDynArray& ATableau, P&& AGarder) {
  TXiResponsable& t = Table(AOperation);
  ATableau.clear();
  ParcourirIndexAvecCurseur(t, t.IndexCreation(), [&](Cardinal n, const TypeResponsable& x) {
    if (AGarder(n, x)) ATableau.push_back(n);
    return false;
  });
  return static_cast<Cardinal>(ATableau.size());
}

bool Existe(TBaseXiVlq& ABase, Cardinal ANumero) {
  return ANumero && ABase.XiResponsable() && ABase.XiResponsable()->Lire(ANumero);
}

// The guardian's links in ascending student number, AVisiter(link) until true.
template <class F>
bool ParcourirRelations(TBaseXiVlq& ABase, Cardinal ANumero, F&& AVisiter) {
  auto* t = ABase.XiRelationEleveResponsable();
  if (!t || !ANumero) return false;
  TypeRelationEleveResponsable cle, ligne;
  cle.NumeroResponsable = ANumero;
  return ParcourirAvecCurseur(t->IndexParResponsableEtEleve(), cle, 1, ligne, [&](Cardinal) { return AVisiter(ligne); });
}

bool UneRelation(const char* AOperation, Cardinal ANumero, bool (*ATest)(const TypeRelationEleveResponsable&)) {
  return ParcourirRelations(B(AOperation), ANumero, ATest);
}

// Some link carries the flag; APourTous as the header says.
bool PourTous(const char* AOperation, Cardinal ANumero, bool TypeRelationEleveResponsable::*AFlag, bool& APourTous) {
  APourTous = false;
  TBaseXiVlq& b = B(AOperation);
  if (!Existe(b, ANumero)) return false;
  const bool legal = TGestionResponsable::EstResponsableLegal1(ANumero) || TGestionResponsable::EstResponsableLegal2(ANumero);
  Cardinal avec = 0, sans = 0;
  ParcourirRelations(b, ANumero, [&](const TypeRelationEleveResponsable& x) {
    if (x.*AFlag)
      ++avec;
    else if (!legal || x.ResponsableLegal == 1 || x.ResponsableLegal == 2)
      ++sans;
    return false;
  });
  APourTous = sans == 0;
  return avec > 0;
}

String Decimal(Cardinal A) { return A ? platform::Utf8VersUtf16(std::to_string(A)) : String(); }

String Telephone(const String& ANumero, bool AAvecEspaces) { return TelephoneAvecEspaces(ANumero, AAvecEspaces); }

// The guardian's children granted the parents' space, each as AVisiter
// lays him out, blocks separated by CR LF.
template <class F>
String BlocsEleves(const char* AOperation, Cardinal ANumero, F&& ABloc) {
  TBaseXiVlq& b = B(AOperation);
  auto* eleves = b.XiEleve();
  String r;
  if (!eleves) return r;
  for (Cardinal e : TListeRelationEleveResponsable::GetListeElevesDeResponsable(ANumero, true)) {
    const model::assessment::TypeEleve* x = eleves->Lire(e);
    if (!x) continue;
    if (!r.empty()) r += u"\r\n";
    r += StrNomEtPrenomEleveSelonMode(e, M::MNP_Prenom_Nom);
    ABloc(*x, r);
  }
  return r;
}

// A signed 32-bit integer as the standard conversion reads it: blanks
// before, an optional sign, decimal digits or hexadecimal after $ or 0x.
bool EntierNonNul(const String& ATexte) {
  size_t i = 0;
  while (i < ATexte.size() && ATexte[i] == u' ') ++i;
  bool negatif = false;
  if (i < ATexte.size() && (ATexte[i] == u'+' || ATexte[i] == u'-')) negatif = ATexte[i++] == u'-';
  unsigned base = 10;
  if (i < ATexte.size() && ATexte[i] == u'$') {
    base = 16;
    ++i;
  } else if (i + 1 < ATexte.size() && ATexte[i] == u'0' && (ATexte[i + 1] == u'x' || ATexte[i + 1] == u'X')) {
    base = 16;
    i += 2;
  }
  if (i >= ATexte.size()) return false;
  core::Int64 v = 0;
  const core::Int64 limite = base == 16 ? 0xFFFFFFFFLL : (negatif ? 2147483648LL : 2147483647LL);
  for (; i < ATexte.size(); ++i) {
    const char16_t c = ATexte[i];
    int chiffre = -1;
    if (c >= u'0' && c <= u'9') chiffre = c - u'0';
    else if (base == 16 && c >= u'a' && c <= u'f') chiffre = c - u'a' + 10;
    else if (base == 16 && c >= u'A' && c <= u'F') chiffre = c - u'A' + 10;
    if (chiffre < 0) return false;
    v = v * base + chiffre;
    if (v > limite) return false;
  }
  return v != 0;
}

}  // namespace

bool EstNumeroSMSCorrect(const TypeTelephonePortable& ATelephonePortable) {
  const String& n = ATelephonePortable.Numero;
  const bool longueur = n.size() == 10 || (n.size() == 9 && ATelephonePortable.Indicatif == u"+212") ||
                        (n.size() == 6 && ATelephonePortable.Indicatif == u"+687");
  return longueur && EntierNonNul(n);
}

// --- TResponsable

bool TResponsable::Existe(const String& ANom, const String& APrenom, const String& AAdresse1,
                          Cardinal ANumeroCivilite) {
  return GetArticleNumero(ANom, APrenom, AAdresse1, ANumeroCivilite) != 0;
}

Cardinal TResponsable::GetArticleNumero(const String& ANom, const String& APrenom, const String& AAdresse1,
                                        Cardinal ANumeroCivilite) {
  auto* q = B("TResponsable.GetArticleNumero").RequetesPersonne();
  return q ? q->TrouverNumeroResponsableDeClePrimaire(ANom, APrenom, AAdresse1.substr(0, 32), ANumeroCivilite, true)
           : 0;
}

Cardinal TResponsable::GetArticleNumero(Cardinal A_IBase, const String& ANom, const String& APrenom,
                                        const String& AAdresse1) {
  const TListeCardinal l = TListeResponsable::GetListeArticlesDeNomPrenomEtAdresse(A_IBase, ANom, APrenom, AAdresse1);
  return l.empty() ? 0 : l.front();
}

Cardinal TResponsable::GetArticleNumero(const String& ANom, const String& APrenom, const String& AAdresse1) {
  const TListeCardinal l = TListeResponsable::GetListeArticlesDeNomPrenomEtAdresse(ANom, APrenom, AAdresse1);
  return l.empty() ? 0 : l.front();
}

Cardinal TResponsable::GetArticleNumero(Cardinal ANumeroEleve, const String& ANom, const String& APrenom,
                                        Cardinal ANumeroCivilite) {
  if (ANumeroEleve == 0) return 0;
  TBaseXiVlq& b = B("TResponsable.GetArticleNumero");
  auto* relations = b.XiRelationEleveResponsable();
  if (!relations) return 0;
  Cardinal dernier = 0;
  for (Cardinal p : TListeResponsable::GetListeArticlesDeNomEtPrenom(ANom, APrenom)) {
    if (!relations->RelationExiste(ANumeroEleve, p)) continue;
    dernier = p;
    if (Table(b, "TResponsable.GetArticleNumero").Lire(p)->NumeroCivilite == ANumeroCivilite) return p;
  }
  return dernier;
}

Cardinal TResponsable::GetArticleNumeroPourParseur(const String& ANom) {
  Cardinal r = 0;
  ParcourirNoms(Table("TResponsable.GetArticleNumeroPourParseur"), ANom, String(), 1,
                [&](Cardinal n, const TypeResponsable&) {
                  r = n;
                  return false;
                });
  return r;
}

Cardinal TResponsable::GetArticleNumeroPourParseur(Cardinal ANumeroClasse, bool AResponsableLegal1,
                                                   const String& ANom) {
  const TListeCardinal extraits =
      TListeRelationEleveResponsable::GetListeResponsablesExtraitDeCLasse(ANumeroClasse, AResponsableLegal1);
  Cardinal r = 0;
  ParcourirNoms(Table("TResponsable.GetArticleNumeroPourParseur"), ANom, String(), 1,
                [&](Cardinal n, const TypeResponsable&) {
                  if (std::find(extraits.begin(), extraits.end(), n) != extraits.end()) r = n;
                  return r == 0;
                });
  return r;
}

Cardinal TResponsable::GetNombreDArticles() {
  return static_cast<Cardinal>(Table("TResponsable.GetNombreDArticles").NombreArticles());
}

// --- TListeResponsable

TListeCardinal TListeResponsable::GetListeArticlesNomsASC() {
  return NomsASC(Table("TListeResponsable.GetListeArticlesNomsASC"), [](const TypeResponsable&) { return true; });
}

TListeCardinal TListeResponsable::GetListeArticleExtraitEtNomsASC() {
  return NomsASC(Table("TListeResponsable.GetListeArticleExtraitEtNomsASC"),
                 [](const TypeResponsable& x) { return x.EstExtrait; });
}

Cardinal TListeResponsable::RemplirTableauDArticlesExtrait(TCardinalDynArray& ATableauArticle) {
  ATableauArticle = GetListeArticleExtraitEtNomsASC();
  return static_cast<Cardinal>(ATableauArticle.size());
}

Cardinal TListeResponsable::RemplirTableauDArticlesExtrait(TypeTableauIndices& ATableauArticle) {
  core::ReinitialiserTableauIndices(ATableauArticle);
  for (Cardinal n : GetListeArticleExtraitEtNomsASC()) core::AjouterIndiceTableau(ATableauArticle, n);
  return ATableauArticle.NombreElements;
}

Cardinal TListeResponsable::GetNombreExtraits() {
  return static_cast<Cardinal>(GetListeArticleExtraitEtNomsASC().size());
}

TListeCardinal TListeResponsable::GetListeArticlesDeNom(const String& ANom) {
  TListeCardinal r;
  ParcourirNoms(Table("TListeResponsable.GetListeArticlesDeNom"), ANom, String(), 1,
                [&](Cardinal n, const TypeResponsable& x) {
                  if (!LibellesEgaux(x.Nom, ANom)) return false;
                  r.push_back(n);
                  return true;
                });
  return r;
}

TListeCardinal TListeResponsable::GetListeArticlesDeNomEtPrenom(const String& ANom, const String& APrenom) {
  TListeCardinal r;
  ParcourirNoms(Table("TListeResponsable.GetListeArticlesDeNomEtPrenom"), ANom, APrenom, 2,
                [&](Cardinal n, const TypeResponsable& x) {
                  if (!LibellesEgaux(x.Nom, ANom) || !LibellesEgaux(x.Prenoms, APrenom)) return false;
                  r.push_back(n);
                  return true;
                });
  return r;
}

TListeCardinal TListeResponsable::GetListeArticlesDeNomPrenomEtAdresse(const String& ANom, const String& APrenom,
                                                                      const String& AAdresse1) {
  return DeNomPrenomEtAdresse(B("TListeResponsable.GetListeArticlesDeNomPrenomEtAdresse"), ANom, APrenom, AAdresse1,
                              "TListeResponsable.GetListeArticlesDeNomPrenomEtAdresse");
}

TListeCardinal TListeResponsable::GetListeArticlesDeNomPrenomEtAdresse(Cardinal AIBase, const String& ANom,
                                                                      const String& APrenom,
                                                                      const String& AAdresse1) {
  const char* op = "TListeResponsable.GetListeArticlesDeNomPrenomEtAdresse";
  return DeNomPrenomEtAdresse(BaseXiVlqDeRang(AIBase, op), ANom, APrenom, AAdresse1, op);
}

TListeCardinal TListeResponsable::GetListeArticleNonAffectes() {
  TBaseXiVlq& b = B("TListeResponsable.GetListeArticleNonAffectes");
  auto* relations = b.XiRelationEleveResponsable();
  // The guardians some link names, marked in one pass over the links.
  std::vector<bool> lies;
  if (relations)
    for (Cardinal l : relations->NumerosArticles()) {
      const Cardinal n = relations->Lire(l)->NumeroResponsable;
      if (n >= lies.size()) lies.resize(n + 1, false);
      lies[n] = true;
    }
  TListeCardinal r;
  TXiResponsable& t = Table(b, "TListeResponsable.GetListeArticleNonAffectes");
  ParcourirIndexAvecCurseur(t, t.IndexParNomPrenomCiviliteEtCoordonnees(), [&](Cardinal n, const TypeResponsable&) {
    if (n >= lies.size() || !lies[n]) r.push_back(n);
    return false;
  });
  return r;
}

Cardinal TListeResponsable::GetTableauResponsablesDeCivilite(Cardinal ANoCivilite, TCardinalDynArray& ATableau) {
  return EnOrdreDeCreation("TListeResponsable.GetTableauResponsablesDeCivilite", ATableau,
                           [&](Cardinal, const TypeResponsable& x) { return x.NumeroCivilite == ANoCivilite; });
}

Cardinal TListeResponsable::GetTableauResponsablesDeSituation(Cardinal ANoSituation, TCardinalDynArray& ATableau) {
  return EnOrdreDeCreation("TListeResponsable.GetTableauResponsablesDeSituation", ATableau,
                           [&](Cardinal, const TypeResponsable& x) { return x.NumeroSituation == ANoSituation; });
}

Cardinal TListeResponsable::GetTableauResponsablesDeProfession(Cardinal ANoProfession, TCardinalDynArray& ATableau) {
  return EnOrdreDeCreation("TListeResponsable.GetTableauResponsablesDeProfession", ATableau,
                           [&](Cardinal, const TypeResponsable& x) { return x.NumeroProfession == ANoProfession; });
}

Cardinal TListeResponsable::GetTableauResponsablesDePays(Cardinal ANoPays, TCardinalDynArray& ATableau) {
  auto& q = Personnes(B("TListeResponsable.GetTableauResponsablesDePays"));
  return EnOrdreDeCreation("TListeResponsable.GetTableauResponsablesDePays", ATableau,
                           [&](Cardinal n, const TypeResponsable&) {
                             return q.InfosAdresseResponsable(n).NumeroPays == ANoPays;
                           });
}

bool TListeResponsable::PaysNumeroUtilise(Cardinal ANumeroPays) {
  TCardinalDynArray t;
  return GetTableauResponsablesDePays(ANumeroPays, t) > 0;
}

bool TListeResponsable::LesResponsablesOntLaMemeAdresse(Cardinal ANumeroResponsable1, Cardinal ANumeroResponsable2) {
  TBaseXiVlq& b = B("TListeResponsable.LesResponsablesOntLaMemeAdresse");
  if (!Existe(b, ANumeroResponsable1) || !Existe(b, ANumeroResponsable2)) return false;
  const TypeCoordonnees x = b.XiResponsable()->GetCoordonnees(ANumeroResponsable1);
  const TypeCoordonnees y = b.XiResponsable()->GetCoordonnees(ANumeroResponsable2);
  for (auto champ : {&TypeCoordonnees::Adresse1, &TypeCoordonnees::Adresse2, &TypeCoordonnees::Adresse3,
                     &TypeCoordonnees::Adresse4, &TypeCoordonnees::CodePostal})
    if (platform::ComparerSansCasse(x.*champ, y.*champ) != 0) return false;
  return x.NumeroVille == y.NumeroVille && x.NumeroPays == y.NumeroPays;
}

// --- TGestionResponsable

bool TGestionResponsable::IlExisteUnResponsableDeMemeNom(const String& ANom) {
  return !TListeResponsable::GetListeArticlesDeNom(ANom).empty();
}

bool TGestionResponsable::IlExisteUnResponsableDeMemeNomEtPrenom(const String& ANom, const String& APrenom) {
  return !TListeResponsable::GetListeArticlesDeNomEtPrenom(ANom, APrenom).empty();
}

bool TGestionResponsable::EMailAutorise(Cardinal ANumero) {
  TBaseXiVlq& b = B("TGestionResponsable.EMailAutorise");
  return Existe(b, ANumero) && Personnes(b).InfosWebResponsable(ANumero).EMailAutorise;
}

bool TGestionResponsable::CourrierPapierAutorise(Cardinal ANumero) {
  TBaseXiVlq& b = B("TGestionResponsable.CourrierPapierAutorise");
  return Existe(b, ANumero) && Personnes(b).InfosAdresseResponsable(ANumero).CourrierPapierAutorise;
}

bool TGestionResponsable::AdressePrivee(Cardinal ANumero) {
  TBaseXiVlq& b = B("TGestionResponsable.AdressePrivee");
  return Existe(b, ANumero) && Personnes(b).InfosAdresseResponsable(ANumero).AdressePrivee;
}

bool TGestionResponsable::SMSAutorise(Cardinal ANumero) {
  TBaseXiVlq& b = B("TGestionResponsable.SMSAutorise");
  return Existe(b, ANumero) && Personnes(b).InfosTelephoneResponsable(ANumero).SMSAutorise;
}

Cardinal TGestionResponsable::IdentSconet(Cardinal ANumero) {
  const TypeResponsable* x = Lire("TGestionResponsable.IdentSconet", ANumero);
  return x ? x->IdentSconet : 0;
}

bool TGestionResponsable::LIdentSconetEstDejaUtilise(Cardinal AIdentSconet, Cardinal ANoArticleCourant) {
  TXiResponsable& t = Table("TGestionResponsable.LIdentSconetEstDejaUtilise");
  TypeResponsable cle, ligne;
  cle.IdentSconet = AIdentSconet;
  return ParcourirAvecCurseur(t.IndexParIdentSconet(), cle, 1, ligne,
                              [&](Cardinal n) { return n != ANoArticleCourant; });
}

Cardinal TGestionResponsable::GetIdentSconetUnique(Cardinal ANumero) {
  const TypeResponsable* x = Lire("TGestionResponsable.GetIdentSconetUnique", ANumero);
  if (!x) return 0xFFFFFFFFu;
  Cardinal candidat = x->Ident + 100000;
  while (LIdentSconetEstDejaUtilise(candidat, ANumero)) --candidat;
  return candidat;
}

bool TGestionResponsable::EstResponsableLegal1(Cardinal ANumero) {
  return UneRelation("TGestionResponsable.EstResponsableLegal1", ANumero,
                     [](const TypeRelationEleveResponsable& x) { return x.ResponsableLegal == 1; });
}

bool TGestionResponsable::EstResponsableLegal2(Cardinal ANumero) {
  return UneRelation("TGestionResponsable.EstResponsableLegal2", ANumero,
                     [](const TypeRelationEleveResponsable& x) { return x.ResponsableLegal == 2; });
}

bool TGestionResponsable::EstResponsableLegalAutre(Cardinal ANumero) {
  return UneRelation("TGestionResponsable.EstResponsableLegalAutre", ANumero,
                     [](const TypeRelationEleveResponsable& x) { return x.ResponsableLegal == 0; });
}

bool TGestionResponsable::EstResponsableAccesParent(Cardinal ANumero) {
  return UneRelation("TGestionResponsable.EstResponsableAccesParent", ANumero,
                     [](const TypeRelationEleveResponsable& x) { return x.AccesEspaceParents; });
}

bool TGestionResponsable::EstResponsableAccesParent(Cardinal ANumero, bool& APourTous) {
  return PourTous("TGestionResponsable.EstResponsableAccesParent", ANumero,
                  &TypeRelationEleveResponsable::AccesEspaceParents, APourTous);
}

bool TGestionResponsable::EstDestinataireBulletin(Cardinal ANumero, bool& APourTous) {
  return PourTous("TGestionResponsable.EstDestinataireBulletin", ANumero,
                  &TypeRelationEleveResponsable::DestinataireBulletin, APourTous);
}

bool TGestionResponsable::EstDestinataireInfosEleve(Cardinal ANumero, bool& APourTous) {
  return PourTous("TGestionResponsable.EstDestinataireInfosEleve", ANumero,
                  &TypeRelationEleveResponsable::DestinataireInfosEleve, APourTous);
}

bool TGestionResponsable::EstDestinataireInfosProfesseur(Cardinal ANumero, bool& APourTous) {
  return PourTous("TGestionResponsable.EstDestinataireInfosProfesseur", ANumero,
                  &TypeRelationEleveResponsable::DestinataireInfosProfesseur, APourTous);
}

bool TGestionResponsable::EstDestinataireInfosGenerales(Cardinal ANumero) {
  return Get("TGestionResponsable.EstDestinataireInfosGenerales", ANumero).DestinataireInfosGenerales;
}

bool TGestionResponsable::AUneAdresseDefinie(const TypeCoordonnees& C) {
  return !C.Adresse1.empty() || !C.Adresse2.empty() || !C.Adresse3.empty() || !C.Adresse4.empty() ||
         !C.CodePostal.empty() || C.NumeroVille != 0 || C.NumeroPays != 0;
}

bool TGestionResponsable::AUnTelephoneDefini(const TypeCoordonnees& C) {
  return !C.TelephoneFixe.empty() || !C.TelephonePortable.Numero.empty() || !C.AutreTelephone.empty();
}

namespace {
// The guardian's contact row tested; false for a missing guardian.
bool SurCoordonnees(const char* AOperation, Cardinal ANumero, bool (*ATest)(const TypeCoordonnees&)) {
  TBaseXiVlq& b = B(AOperation);
  return Existe(b, ANumero) && ATest(b.XiResponsable()->GetCoordonnees(ANumero));
}
}  // namespace

bool TGestionResponsable::AUneAdresseDefinie(Cardinal ANumero) {
  return SurCoordonnees("TGestionResponsable.AUneAdresseDefinie", ANumero,
                        [](const TypeCoordonnees& c) { return AUneAdresseDefinie(c); });
}

bool TGestionResponsable::AUnTelephoneDefini(Cardinal ANumero) {
  return SurCoordonnees("TGestionResponsable.AUnTelephoneDefini", ANumero,
                        [](const TypeCoordonnees& c) { return AUnTelephoneDefini(c); });
}

bool TGestionResponsable::AUnTelephoneBureauDefini(Cardinal ANumero) {
  return SurCoordonnees("TGestionResponsable.AUnTelephoneBureauDefini", ANumero,
                        [](const TypeCoordonnees& c) { return AUnTelephoneBureauDefini(c); });
}

void TGestionResponsable::TraitementApresChargementBase(const core::TypeVersion& AVersionLue, objectdb::TNetBase*) {
  if (!AVersionLue.InferieurA(core::TypeVersion(11, 0, 0, 5), 4)) return;
  const TListeCardinal seuls = TListeResponsable::GetListeArticleNonAffectes();
  if (!seuls.empty()) SupprimerResponsablesTableau(TCardinalDynArray(seuls.begin(), seuls.end()));
}

// --- TGestionExtractionResponsable

bool TGestionExtractionResponsable::EstExtrait(Cardinal ANumero) {
  const TypeResponsable* x = Lire("TGestionExtractionResponsable.EstExtrait", ANumero);
  return x && x->EstExtrait;
}

void TGestionExtractionResponsable::ModifierExtractionDeResponsable(Cardinal ANumero, bool AExtraire) {
  TXiResponsable& t = Table("TGestionExtractionResponsable.ModifierExtractionDeResponsable");
  const TypeResponsable* x = ANumero ? t.Lire(ANumero) : nullptr;
  if (!x || x->EstExtrait == AExtraire) return;
  TypeResponsable r = *x;
  r.EstExtrait = AExtraire;
  t.ModifierArticle(ANumero, r);  // local: the selection is never sent
}

void TGestionExtractionResponsable::ModifierExtractionDeTousLesResponsables(bool AExtraire) {
  for (Cardinal n : TListeResponsable::GetListeArticlesNomsASC()) ModifierExtractionDeResponsable(n, AExtraire);
}

void TGestionExtractionResponsable::ModifierExtractionDesResponsablesSelectionnes(const TListeCardinal& AListe,
                                                                                  bool AExtraire) {
  if (AExtraire) ModifierExtractionDeTousLesResponsables(false);
  for (Cardinal n : AListe) ModifierExtractionDeResponsable(n, AExtraire);
}

void TGestionExtractionResponsable::ModifierExtractionDesResponsablesSelectionnes(const TypeTableauIndices& ATableau,
                                                                                  bool AExtraire) {
  ModifierExtractionDesResponsablesSelectionnes(ValeursTableau(ATableau), AExtraire);
}

void TGestionExtractionResponsable::ModifierExtractionResponsablesDeLaListePourAffichage(const TListeCardinal& AListe,
                                                                                         bool AExtraire) {
  ModifierExtractionDeTousLesResponsables(!AExtraire);
  for (Cardinal n : AListe) ModifierExtractionDeResponsable(n, AExtraire);
}

void TGestionExtractionResponsable::ExtraireLesResponsablesNonAffectes() {
  ModifierExtractionDeTousLesResponsables(false);
  for (Cardinal n : TListeResponsable::GetListeArticleNonAffectes()) ModifierExtractionDeResponsable(n, true);
}

TCardinalDynArray TGestionExtractionResponsable::GetListeDIdentDeTousLesArticles() {
  TXiResponsable& t = Table("TGestionExtractionResponsable.GetListeDIdentDeTousLesArticles");
  TCardinalDynArray r;
  ParcourirIndexAvecCurseur(t, t.IndexCreation(), [&](Cardinal, const TypeResponsable& x) {
    r.push_back(x.Ident);
    return false;
  });
  std::sort(r.begin(), r.end());
  return r;
}

// --- TPublipostageResponsable

namespace {

template <class P>
Cardinal CompterExistants(const char* AOperation, const TCardinalDynArray& ATableau, P&& ATest) {
  TBaseXiVlq& b = B(AOperation);
  Cardinal r = 0;
  for (Cardinal n : ATableau)
    if (Existe(b, n) && ATest(Personnes(b).InfosTelephoneResponsable(n), n)) ++r;
  return r;
}

bool SMSIncorrect(const model::queries::TypeInfosTelephone& T, Cardinal) {
  return T.SMSAutorise && !EstNumeroSMSCorrect({T.IndicatifTelPortable, T.NumeroTelPortable});
}

}  // namespace

bool TPublipostageResponsable::AuMoinsUnResponsableDuTableauAUneAdresseEmailDefinie(const TCardinalDynArray& ATableau) {
  auto& q = Personnes(B("TPublipostageResponsable.AuMoinsUnResponsableDuTableauAUneAdresseEmailDefinie"));
  return std::any_of(ATableau.begin(), ATableau.end(),
                     [&](Cardinal n) { return !q.InfosWebResponsable(n).Email.empty(); });
}

bool TPublipostageResponsable::AuMoinsUnResponsableDuTableauAUneAdresseEmailDefinie(const TypeTableauIndices& ATableau) {
  return AuMoinsUnResponsableDuTableauAUneAdresseEmailDefinie(ValeursTableau(ATableau));
}

Cardinal TPublipostageResponsable::NombreResponsablesDuTableauAyantUnNumeroSMSCorrect(const TCardinalDynArray& ATableau) {
  auto& q = Personnes(B("TPublipostageResponsable.NombreResponsablesDuTableauAyantUnNumeroSMSCorrect"));
  Cardinal r = 0;
  for (Cardinal n : ATableau) {
    bool pourTous = false;
    if (!q.ResponsableAccepteSMS(n) || !TGestionResponsable::EstDestinataireInfosEleve(n, pourTous)) continue;
    const auto t = q.InfosTelephoneResponsable(n);
    if (EstNumeroSMSCorrect({t.IndicatifTelPortable, t.NumeroTelPortable})) ++r;
  }
  return r;
}

Cardinal TPublipostageResponsable::NombreResponsablesDuTableauAyantUnNumeroSMSCorrect(const TypeTableauIndices& ATableau) {
  return NombreResponsablesDuTableauAyantUnNumeroSMSCorrect(ValeursTableau(ATableau));
}

Cardinal TPublipostageResponsable::NombreResponsablesDuTableauSansNumeroSMS(const TCardinalDynArray& ATableau) {
  return CompterExistants("TPublipostageResponsable.NombreResponsablesDuTableauSansNumeroSMS", ATableau,
                          [](const model::queries::TypeInfosTelephone& t, Cardinal) {
                            return !t.SMSAutorise || t.NumeroTelPortable.empty();
                          });
}

Cardinal TPublipostageResponsable::NombreResponsablesDuTableauSansNumeroSMS(const TypeTableauIndices& ATableau) {
  return NombreResponsablesDuTableauSansNumeroSMS(ValeursTableau(ATableau));
}

Cardinal TPublipostageResponsable::NombreResponsablesDuTableauAvecNumeroSMSIncorrect(const TCardinalDynArray& ATableau) {
  return CompterExistants("TPublipostageResponsable.NombreResponsablesDuTableauAvecNumeroSMSIncorrect", ATableau,
                          &SMSIncorrect);
}

Cardinal TPublipostageResponsable::NombreResponsablesDuTableauAvecNumeroSMSIncorrect(const TypeTableauIndices& ATableau) {
  return NombreResponsablesDuTableauAvecNumeroSMSIncorrect(ValeursTableau(ATableau));
}

void TPublipostageResponsable::ExtraireResponsablesAvecMauvaisSMSDuTableau(const TCardinalDynArray& ATableau) {
  TBaseXiVlq& b = B("TPublipostageResponsable.ExtraireResponsablesAvecMauvaisSMSDuTableau");
  TGestionExtractionResponsable::ModifierExtractionDeTousLesResponsables(false);
  for (Cardinal n : ATableau)
    if (Existe(b, n) && SMSIncorrect(Personnes(b).InfosTelephoneResponsable(n), n))
      TGestionExtractionResponsable::ModifierExtractionDeResponsable(n, true);
}

void TPublipostageResponsable::ExtraireResponsablesAvecMauvaisSMSDuTableau(const TypeTableauIndices& ATableau) {
  ExtraireResponsablesAvecMauvaisSMSDuTableau(ValeursTableau(ATableau));
}

// --- TChaineResponsable

String TChaineResponsable::StrCivilite(const TypeResponsable& AArticle) {
  auto* v = B("TChaineResponsable.StrCivilite").RequetesVisuCivilite();
  return v ? v->StrNom(AArticle.NumeroCivilite) : String();
}

String TChaineResponsable::StrCivilite(Cardinal ANumero) {
  return StrCivilite(Get("TChaineResponsable.StrCivilite", ANumero));
}

String TChaineResponsable::StrNom(Cardinal ANumero) { return Get("TChaineResponsable.StrNom", ANumero).Nom; }

String TChaineResponsable::StrPrenoms(Cardinal ANumero) {
  return Get("TChaineResponsable.StrPrenoms", ANumero).Prenoms;
}

String TChaineResponsable::StrNomEtPrenoms(const TypeResponsable& AArticle, TypeModeNomEtPrenom AMode,
                                           bool AAvecCivilite) {
  bool connu = false, avecCivilite = AAvecCivilite;
  switch (AMode) {
    case M::MNP_Nom_IPrenom:
    case M::MNP_INom_IPrenom:
      avecCivilite = false;  // built from the names alone
      connu = true;
      break;
    case M::MNP_Nom:
    case M::MNP_Prenom:
    case M::MNP_Nom_Prenom:
    case M::MNP_IPrenom_Nom:
    case M::MNP_Prenom_Nom:
      connu = true;
      break;
    default:
      break;
  }
  String r = avecCivilite ? StrCivilite(AArticle) + u" " : String();
  if (connu) r += model::queries::StrNomEtPrenomDePersonne(AArticle.Nom, AArticle.Prenoms, {}, AMode);
  core::TMethodesChaine::CompterEtEnleverLesBlancsAuDebutEtALaFin(r);
  return r;
}

String TChaineResponsable::StrNomEtPrenoms(Cardinal ANumero, TypeModeNomEtPrenom AMode, bool AAvecCivilite) {
  return StrNomEtPrenoms(Get("TChaineResponsable.StrNomEtPrenoms", ANumero), AMode, AAvecCivilite);
}

#define QUORVEL_CHAMP_ADRESSE(Nom, Champ)                                                        \
  String TChaineResponsable::Nom(Cardinal ANumero) {                                            \
    return Personnes(B("TChaineResponsable." #Nom)).InfosAdresseResponsable(ANumero).Champ;     \
  }
QUORVEL_CHAMP_ADRESSE(StrAdresse1, Adresse1)
QUORVEL_CHAMP_ADRESSE(StrAdresse2, Adresse2)
QUORVEL_CHAMP_ADRESSE(StrAdresse3, Adresse3)
QUORVEL_CHAMP_ADRESSE(StrAdresse4, Adresse4)
QUORVEL_CHAMP_ADRESSE(StrCodePostal, CodePostal)
QUORVEL_CHAMP_ADRESSE(StrVille, Ville)
#undef QUORVEL_CHAMP_ADRESSE

String TChaineResponsable::StrPays(const TypeCoordonnees& ACoordonnees) {
  auto* v = B("TChaineResponsable.StrPays").RequetesVisuPays();
  return v ? v->StrLibelle(ACoordonnees.NumeroPays) : String();
}

String TChaineResponsable::StrPays(Cardinal ANumero) {
  TBaseXiVlq& b = B("TChaineResponsable.StrPays");
  return Existe(b, ANumero) ? StrPays(b.XiResponsable()->GetCoordonnees(ANumero)) : String();
}

String TChaineResponsable::StrTelFixe(const TypeCoordonnees& C, bool AAvecEspaces) {
  return Telephone(C.TelephoneFixe, AAvecEspaces);
}
String TChaineResponsable::StrTelPortable(const TypeCoordonnees& C, bool AAvecEspaces) {
  return Telephone(C.TelephonePortable.Numero, AAvecEspaces);
}
String TChaineResponsable::StrTelBureau(const TypeCoordonnees& C, bool AAvecEspaces) {
  return Telephone(C.AutreTelephone, AAvecEspaces);
}

namespace {
// The guardian's contact row; the contact table's new-row defaults (all
// numbers empty) for a missing guardian.
TypeCoordonnees Coordonnees(const char* AOperation, Cardinal ANumero) {
  return Table(AOperation).GetCoordonnees(ANumero);
}
}  // namespace

String TChaineResponsable::StrTelFixe(Cardinal ANumero, bool AAvecEspaces) {
  return StrTelFixe(Coordonnees("TChaineResponsable.StrTelFixe", ANumero), AAvecEspaces);
}
String TChaineResponsable::StrTelPortable(Cardinal ANumero, bool AAvecEspaces) {
  return StrTelPortable(Coordonnees("TChaineResponsable.StrTelPortable", ANumero), AAvecEspaces);
}
String TChaineResponsable::StrTelBureau(Cardinal ANumero, bool AAvecEspaces) {
  return StrTelBureau(Coordonnees("TChaineResponsable.StrTelBureau", ANumero), AAvecEspaces);
}

String TChaineResponsable::StrIndicatifPortable(Cardinal ANumero) {
  return Personnes(B("TChaineResponsable.StrIndicatifPortable")).InfosTelephoneResponsable(ANumero).IndicatifTelPortable;
}

String TChaineResponsable::StrEmail(Cardinal ANumero) {
  return Personnes(B("TChaineResponsable.StrEmail")).InfosWebResponsable(ANumero).Email;
}

String TChaineResponsable::StrSituation(const TypeResponsable& AArticle) {
  auto* v = B("TChaineResponsable.StrSituation").RequetesVisuSituation();
  return v ? v->StrLibelleLong(AArticle.NumeroSituation) : String();
}

String TChaineResponsable::StrSituation(Cardinal ANumero) {
  const TypeResponsable* x = Lire("TChaineResponsable.StrSituation", ANumero);
  return x ? StrSituation(*x) : String();
}

String TChaineResponsable::StrProfession(const TypeResponsable& AArticle) {
  auto* v = B("TChaineResponsable.StrProfession").RequetesVisuProfession();
  return v ? v->StrLibelleLong(AArticle.NumeroProfession) : String();
}

String TChaineResponsable::StrProfession(Cardinal ANumero) {
  const TypeResponsable* x = Lire("TChaineResponsable.StrProfession", ANumero);
  return x ? StrProfession(*x) : String();
}

String TChaineResponsable::StrNbEnfantsACharge(const TypeResponsable& A) { return Decimal(A.NbEnfantsACharge); }
String TChaineResponsable::StrNbEnfantsSecondDegre(const TypeResponsable& A) {
  return Decimal(A.NbEnfantsSecondDegre);
}
String TChaineResponsable::StrNbEnfantsEtablissement(const TypeResponsable& A) {
  return Decimal(A.NbEnfantsEtablissement);
}
String TChaineResponsable::StrNbEnfantsACharge(Cardinal ANumero) {
  return StrNbEnfantsACharge(Get("TChaineResponsable.StrNbEnfantsACharge", ANumero));
}
String TChaineResponsable::StrNbEnfantsSecondDegre(Cardinal ANumero) {
  return StrNbEnfantsSecondDegre(Get("TChaineResponsable.StrNbEnfantsSecondDegre", ANumero));
}
String TChaineResponsable::StrNbEnfantsEtablissement(Cardinal ANumero) {
  return StrNbEnfantsEtablissement(Get("TChaineResponsable.StrNbEnfantsEtablissement", ANumero));
}

String TChaineResponsable::StrEleves(Cardinal ANumero) {
  const TListeCardinal eleves = TListeRelationEleveResponsable::GetListeElevesDeResponsable(ANumero, false);
  String r;
  for (size_t i = 0; i < eleves.size(); ++i) {
    if (i > 0) r += i + 1 == eleves.size() ? u" " + core::Traduire(u"VlqConstEt") + u" " : String(u", ");
    r += StrNomEtPrenomEleveSelonMode(eleves[i], M::MNP_Prenom_Nom);
  }
  return r;
}

String TChaineResponsable::StrLoginEtMDPEleves(Cardinal ANumero) {
  const String login = core::Traduire(u"VlqConstLogin"), motDePasse = core::Traduire(u"VlqConstMotDePasse");
  return BlocsEleves("TChaineResponsable.StrLoginEtMDPEleves", ANumero,
                     [&](const model::assessment::TypeEleve& AEleve, String& ATexte) {
                       ATexte += u"\r\n   " + login + u" : " + core::LoginCrypteVersChaine(AEleve.Login);
                       ATexte += u"\r\n   " + motDePasse + u" : " + core::MotDePasseCrypteVersChaine(AEleve.MotDePasse);
                     });
}

String TChaineResponsable::StrLoginElevesENT(Cardinal ANumero) {
  return BlocsEleves("TChaineResponsable.StrLoginElevesENT", ANumero,
                     [](const model::assessment::TypeEleve& AEleve, String& ATexte) {
                       ATexte += u"\r\n   Identifiant ENT : " + core::LoginCrypteVersChaine(AEleve.LoginENT);
                     });
}

}  // namespace business::people
