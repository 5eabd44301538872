#include "model/queries/Requetes_Authentifiant.h"

#include <algorithm>
#include <span>
#include <string>

#include "core/Encodage.h"
#include "model/shared/RechercheNoms.h"
#include "platform/Aleatoire.h"
#include "platform/Collation.h"

namespace model::queries {

using objectdb::TCardinalDynArray;
using G = TypeGenreAuthentifiant;
using C = TypeGenreConnexion;

namespace {

bool Contient(std::span<const Cardinal> ANumeros, Cardinal ANumero) {
  return std::find(ANumeros.begin(), ANumeros.end(), ANumero) != ANumeros.end();
}

Cardinal PremierOuZero(std::span<const Cardinal> ANumeros) { return ANumeros.empty() ? 0 : ANumeros.front(); }

// Upper case, without the separators a login drops; blanks stay.
String NettoyerNom(const String& ANom) {
  const auto separateur = [](char16_t c) { return c == u'-' || c == u'_' || c == u',' || c == u'\''; };
  // An ASCII name, nearly all, in one pass: upper case as EnMajuscules
  // gives it for ASCII text.
  if (std::all_of(ANom.begin(), ANom.end(), [](char16_t c) { return c < 0x80; })) {
    String r;
    r.reserve(ANom.size());
    for (const char16_t c : ANom)
      if (!separateur(c)) r.push_back(c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c);
    return r;
  }
  String r = platform::EnMajuscules(ANom);
  std::erase_if(r, separateur);
  return r;
}

// The row of a person table, none for 0 or a missing row.
template <class Table>
auto LireDans(Table* ATable, Cardinal ANumero) -> decltype(ATable->Lire(ANumero)) {
  return ATable && ANumero ? ATable->Lire(ANumero) : nullptr;
}

String EnDecimal(Integer AValeur) {
  const std::string d = std::to_string(AValeur);
  return String(d.begin(), d.end());
}

void CompleterDeChiffres(String& ATexte, size_t ALongueur) {
  auto& source = platform::SourceAleatoireCourante();
  while (ATexte.size() < ALongueur) ATexte += static_cast<char16_t>(u'0' + source.Suivant(9) % 9);
}

// Single-subject reverse lookups of a person table by the kind's field;
// kinds the table has no field for give nobody.
template <class Table, class Base>
TCardinalDynArray ParChamp(Table* ATable, Cardinal ANumero, TCardinalDynArray (Base::*AChamp)(Cardinal)) {
  if (!ATable || !AChamp || ANumero == 0) return {};
  return (ATable->*AChamp)(ANumero);
}

template <class Table>
auto ChampMarvixOuCAS(G AGenre) -> TCardinalDynArray (Table::*)(Cardinal) {
  switch (AGenre) {
    case G::GAut_Marvix: return &Table::NumerosArticlesDAuthentifiantNumero;
    case G::GAut_CAS: return &Table::NumerosArticlesDAuthentifiantCASNumero;
    default: return nullptr;
  }
}

}  // namespace

// The rows of a person table by the login row their login field names,
// ascending as the field's reference index gives them. Read in one pass at
// the first question; a row that gains, loses or changes a login, a rollback
// or an emptying drops them until the next question.
class TRequetesAuthentifiant::TParLogin : public objectdb::THookXi {
 public:
  using TChamp = Cardinal (*)(const void* ALigne);
  TParLogin(objectdb::TXi* ATable, TChamp AChamp) : FChamp(AChamp) { ATable->AjouterHook(this); }
  ~TParLogin() override {
    if (FTableHook) FTableHook->EnleverHook(this);
  }
  TParLogin(const TParLogin&) = delete;
  TParLogin& operator=(const TParLogin&) = delete;

  TCardinalDynArray De(Cardinal ALogin) {
    const std::span<const Cardinal> r = Vue(ALogin);
    return TCardinalDynArray(r.begin(), r.end());
  }
  // The same, valid until the next change of the table.
  std::span<const Cardinal> Vue(Cardinal ALogin) {
    if (!FAJour) Construire();
    if (ALogin >= FDebuts.size() - 1) return {};
    return {FLignes.data() + FDebuts[ALogin], FDebuts[ALogin + 1] - FDebuts[ALogin]};
  }

  // A refused change only costs the next question a new pass.
  bool AvantCreation(Cardinal, const void* ALigne) override {
    if (FChamp(ALigne) != 0) FAJour = false;
    return true;
  }
  bool AvantModification(Cardinal, const void* AAncienne, const void* ANouvelle) override {
    if (FChamp(AAncienne) != FChamp(ANouvelle)) FAJour = false;
    return true;
  }
  bool AvantSuppression(Cardinal, const void* ALigne) override {
    if (FChamp(ALigne) != 0) FAJour = false;
    return true;
  }
  void HookVider() override { FAJour = false; }
  void HookRollback(objectdb::TBackupHook*) override { FAJour = false; }

 private:
  void Construire() {
    std::vector<std::pair<Cardinal, Cardinal>> liens;  // (login, row), by row
    Cardinal plusGrand = 0;
    for (const Cardinal n : *FTableHook)
      if (const Cardinal login = FChamp(FTableHook->Contenu(n))) {
        liens.emplace_back(login, n);
        plusGrand = std::max(plusGrand, login);
      }
    FDebuts.assign(liens.empty() ? 1 : plusGrand + 2, 0);
    for (const auto& l : liens) ++FDebuts[l.first + 1];
    for (size_t i = 1; i < FDebuts.size(); ++i) FDebuts[i] += FDebuts[i - 1];
    FLignes.resize(liens.size());
    std::vector<Cardinal> suivant(FDebuts.begin(), FDebuts.end() - 1);
    for (const auto& l : liens) FLignes[suivant[l.first]++] = l.second;
    FAJour = true;
  }

  TChamp FChamp;
  bool FAJour = false;
  std::vector<Cardinal> FDebuts{0};  // by login row, into FLignes
  std::vector<Cardinal> FLignes;
};

TRequetesAuthentifiant::TRequetesAuthentifiant(TXiAuthentifiant* AXiAuthentifiant,
                                               TXiInspecteurPedagogique* AXiInspecteurPedagogique,
                                               TXiResponsable* AXiResponsable, TXiProfesseur* AXiProfesseur,
                                               TXiPersonnel* AXiPersonnel)
    : FXiAuthentifiant(AXiAuthentifiant),
      FXiInspecteurPedagogique(AXiInspecteurPedagogique),
      FXiResponsable(AXiResponsable),
      FXiProfesseur(AXiProfesseur),
      FXiPersonnel(AXiPersonnel) {
  if (FXiProfesseur)
    FProfesseursParLogin = std::make_unique<TParLogin>(FXiProfesseur, [](const void* ALigne) {
      return static_cast<const model::shared::TypeProfesseur*>(ALigne)->NumeroAuthentifiant;
    });
  if (FXiPersonnel)
    FPersonnelsParLogin = std::make_unique<TParLogin>(FXiPersonnel, [](const void* ALigne) {
      return static_cast<const model::shared::TypePersonnel*>(ALigne)->NumeroAuthentifiant;
    });
}

TRequetesAuthentifiant::~TRequetesAuthentifiant() = default;

// --- constants and generation

Integer TRequetesAuthentifiant::TailleloginMinDeGenre(TypeGenreAuthentifiant AGenre) {
  return AGenre == G::GAut_ENT ? 16 : 5;
}

TypeMotDePasseCrypte TRequetesAuthentifiant::MotdePasseAleatoire(Integer ALongueur) {
  // Drawn from the cryptographic generator; the clear text lives only here.
  return core::ChaineVersMotDePasseCrypte(core::TCustomCodage::GetRandomString(ALongueur, true, true, false));
}

TypeMotDePasseCrypte TRequetesAuthentifiant::MotdePasseInitialDeGenre(TypeGenreAuthentifiant AGenre) {
  if (AGenre == G::GAut_Marvix) return MotdePasseAleatoire(kLongueurMotDePasseInitial);
  return core::ChaineVersMotDePasseCrypte(u"");
}

TypeMotDePasseCrypte TRequetesAuthentifiant::GetMotDePasseAleatoire() {
  return MotdePasseAleatoire(kLongueurMotDePasseAleatoire);
}

TypeMotDePasseCrypte TRequetesAuthentifiant::InitialisationMotDePasseSiVide(const TypeMotDePasseCrypte& AMotDePasse) {
  return core::MotDePasseCrypteVersChaine(AMotDePasse).empty() ? InitialisationMotDePasse() : AMotDePasse;
}

TypeMotDePasseCrypte TRequetesAuthentifiant::MotDePasseSuivantMasqueDAuthentifiant(
    const TypeAuthentifiant& AAuthentifiant) {
  return AAuthentifiant.MasquerMDP ? core::ChaineVersMotDePasseCrypte(u"*****") : AAuthentifiant.MotDePasse;
}

// --- computed logins

void TRequetesAuthentifiant::CalculerLogin(TypeModeCalculLogin AMode, const String& ANom, const String& APrenom,
                                           TypeGenreAuthentifiant AGenre, const TControleLogin& AControle,
                                           TypeLoginCrypte& ALogin) {
  if (AMode == TypeModeCalculLogin::MCL_Aleatoire)
    CalculerLoginAleatoire(AGenre, AControle, ALogin);
  else
    CalculerLoginDeNom(AMode, ANom, APrenom, AGenre, AControle, ALogin);
}

void TRequetesAuthentifiant::CalculerLoginDeNom(TypeModeCalculLogin AMode, const String& ANom, const String& APrenom,
                                                TypeGenreAuthentifiant AGenre, const TControleLogin& AControle,
                                                TypeLoginCrypte& ALogin) {
  // Encoded once it is known: a failure before that leaves the empty login.
  bool donne = false;
  try {
    const size_t taille = static_cast<size_t>(TailleloginMinDeGenre(AGenre));
    String texte = NettoyerNom(ANom);
    // The first name counts only for a short name or the mixed mode.
    if (AMode == TypeModeCalculLogin::MCL_3LettresNomEt2LettresPrenom) {
      texte = texte.substr(0, 3) + NettoyerNom(APrenom).substr(0, 2);
      CompleterDeChiffres(texte, taille);
    } else if (texte.size() < taille) {
      texte += NettoyerNom(APrenom).substr(0, taille - texte.size());
      CompleterDeChiffres(texte, taille);
    }
    // ASCII text, nearly every name, is its own reduction.
    if (!std::all_of(texte.begin(), texte.end(), [](char16_t c) { return c < 0x80; }))
      texte = model::shared::ReduireEnAscii(texte);
    ALogin = core::ChaineVersLoginCrypte(texte);
    donne = true;
    for (Integer i = 1; i <= kNombreEssaisLogin && LoginEstUtilise(AGenre, ALogin, AControle); ++i)
      ALogin = core::ChaineVersLoginCrypte(texte + EnDecimal(i));
  } catch (...) {
    if (!donne) ALogin = core::ChaineVersLoginCrypte(u"");
    throw;
  }
}

void TRequetesAuthentifiant::CalculerLoginAleatoire(TypeGenreAuthentifiant AGenre, const TControleLogin& AControle,
                                                    TypeLoginCrypte& ALogin) {
  bool donne = false;
  try {
    for (Integer i = 0; i < kNombreEssaisLogin; ++i) {
      ALogin = core::ChaineVersLoginCrypte(core::TCustomCodage::GetRandomString(
          TailleloginMinDeGenre(AGenre), true, AGenre == G::GAut_ENT, false, platform::SourceAleatoireCourante()));
      donne = true;
      if (!LoginEstUtilise(AGenre, ALogin, AControle)) return;
    }
  } catch (...) {
    if (!donne) ALogin = core::ChaineVersLoginCrypte(u"");
    throw;
  }
}

bool TRequetesAuthentifiant::LoginEstUtilise(TypeGenreAuthentifiant AGenre, const TypeLoginCrypte& ALogin,
                                             const TControleLogin& AControle) {
  Cardinal trouve = 0;
  bool estProfesseur = false;
  switch (AControle.FConnexion) {
    case C::GConnex_PersonnelProfs:
      return LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreProfOuPersonnel(
          AGenre, ALogin, AControle.FNumeroAIgnorer, AControle.FEstProfesseur, trouve, estProfesseur);
    case C::GConnex_Resp:
      return LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreResponsable(AGenre, ALogin, AControle.FNumeroAIgnorer,
                                                                            trouve);
    case C::GConnex_Academie:
      return LoginPourGenreAuthentifiantEstDejaUtilisePourConnexionAcademie(AGenre, ALogin, AControle.FNumeroAIgnorer,
                                                                            trouve);
    default:
      return false;
  }
}

void TRequetesAuthentifiant::LoginInitialDeGenreProfesseur(const String& ANom, const String& APrenom,
                                                           TypeGenreAuthentifiant AGenre, Cardinal ANumeroProfesseur,
                                                           TypeLoginCrypte& ALogin) {
  const TControleLogin controle{C::GConnex_PersonnelProfs, ANumeroProfesseur, true};
  switch (AGenre) {
    case G::GAut_Marvix: return CalculerLogin(TypeModeCalculLogin::MCL_Nom, ANom, APrenom, AGenre, controle, ALogin);
    case G::GAut_ENT: return CalculerLogin(TypeModeCalculLogin::MCL_Aleatoire, ANom, APrenom, AGenre, controle, ALogin);
    case G::GAut_CAS: ALogin = core::ChaineVersLoginCrypte(u""); return;
    case G::GAut_Brisquet: return CalculerLogin(TypeModeCalculLogin::MCL_Nom, ANom, u"", AGenre, controle, ALogin);
  }
}

void TRequetesAuthentifiant::LoginInitialDeGenrePersonnel(const String& ANom, const String& APrenom,
                                                          TypeGenreAuthentifiant AGenre, TypeLoginCrypte& ALogin) {
  if (AGenre == G::GAut_Marvix)
    CalculerLogin(TypeModeCalculLogin::MCL_Nom, ANom, APrenom, AGenre, {C::GConnex_PersonnelProfs, 0, false}, ALogin);
  else if (AGenre == G::GAut_CAS)
    ALogin = core::ChaineVersLoginCrypte(u"");
}

void TRequetesAuthentifiant::LoginInitialDeGenreResponsable(const String& ANom, const String& APrenom,
                                                            TypeGenreAuthentifiant AGenre, TypeLoginCrypte& ALogin) {
  const TControleLogin controle{C::GConnex_Resp, 0, false};
  if (AGenre == G::GAut_Marvix)
    CalculerLogin(TypeModeCalculLogin::MCL_Nom, ANom, APrenom, AGenre, controle, ALogin);
  else if (AGenre == G::GAut_ENT)
    CalculerLogin(TypeModeCalculLogin::MCL_Aleatoire, ANom, APrenom, AGenre, controle, ALogin);
  else if (AGenre == G::GAut_CAS)
    ALogin = core::ChaineVersLoginCrypte(u"");
}

void TRequetesAuthentifiant::LoginInitialDeGenreInspecteur(const String& ANom, const String& APrenom,
                                                           TypeGenreAuthentifiant AGenre, TypeLoginCrypte& ALogin) {
  if (AGenre == G::GAut_Marvix)
    CalculerLogin(TypeModeCalculLogin::MCL_Nom, ANom, APrenom, AGenre, {C::GConnex_Academie, 0, false}, ALogin);
  else if (AGenre == G::GAut_CAS)
    ALogin = core::ChaineVersLoginCrypte(u"");
}

void TRequetesAuthentifiant::InitialisationLoginDeGenreResponsableSiVide(const String& ANom, const String& APrenom,
                                                                         TypeLoginCrypte& ALogin,
                                                                         TypeGenreAuthentifiant AGenre) {
  if (core::LoginCrypteVersChaine(ALogin).empty()) LoginInitialDeGenreResponsable(ANom, APrenom, AGenre, ALogin);
}

void TRequetesAuthentifiant::LoginSelonModeDeGenreProfesseurNumero(Cardinal ANumeroProfesseur,
                                                                   TypeModeCalculLogin AMode,
                                                                   TypeGenreAuthentifiant AGenre,
                                                                   TypeLoginCrypte& ALogin) {
  ALogin = core::ChaineVersLoginCrypte(u"");
  const model::shared::TypeProfesseur* p = LireDans(FXiProfesseur, ANumeroProfesseur);
  if (!p) return;
  LoginSelonModeDeGenreProfesseur(p->Nom.TexteSansControle(), p->Prenom.TexteSansControle(), AMode, AGenre,
                                  ANumeroProfesseur, ALogin);
}

void TRequetesAuthentifiant::LoginSelonModeDeGenreProfesseur(const String& ANom, const String& APrenom,
                                                             TypeModeCalculLogin AMode, TypeGenreAuthentifiant AGenre,
                                                             Cardinal ANumeroProfesseur, TypeLoginCrypte& ALogin) {
  CalculerLogin(AMode, ANom, APrenom, AGenre, {C::GConnex_PersonnelProfs, ANumeroProfesseur, true}, ALogin);
}

void TRequetesAuthentifiant::LoginSelonModeDeGenrePersonnelNumero(Cardinal ANumeroPersonnel,
                                                                  TypeModeCalculLogin AMode,
                                                                  TypeGenreAuthentifiant AGenre,
                                                                  TypeLoginCrypte& ALogin) {
  ALogin = core::ChaineVersLoginCrypte(u"");
  if (const auto* p = LireDans(FXiPersonnel, ANumeroPersonnel)) CalculerLogin(AMode, p->Nom, p->Prenom, AGenre, {C::GConnex_Academie, ANumeroPersonnel, false}, ALogin);
}

void TRequetesAuthentifiant::LoginSelonModeDeGenreResponsableNumero(Cardinal ANumeroResponsable,
                                                                    TypeModeCalculLogin AMode,
                                                                    TypeGenreAuthentifiant AGenre,
                                                                    TypeLoginCrypte& ALogin) {
  ALogin = core::ChaineVersLoginCrypte(u"");
  if (const auto* r = LireDans(FXiResponsable, ANumeroResponsable)) CalculerLogin(AMode, r->Nom, r->Prenoms, AGenre, {C::GConnex_Resp, ANumeroResponsable, false}, ALogin);
}

void TRequetesAuthentifiant::LoginSelonModeDeGenreInspecteurNumero(Cardinal ANumeroInspecteur,
                                                                   TypeModeCalculLogin AMode,
                                                                   TypeGenreAuthentifiant AGenre,
                                                                   TypeLoginCrypte& ALogin) {
  ALogin = core::ChaineVersLoginCrypte(u"");
  if (const auto* i = LireDans(FXiInspecteurPedagogique, ANumeroInspecteur)) CalculerLogin(AMode, i->Nom, i->Prenom, AGenre, {C::GConnex_Academie, ANumeroInspecteur, false}, ALogin);
}

// --- referrers of a row

TCardinalDynArray TRequetesAuthentifiant::ProfesseursDAuthentifiant(Cardinal ANumero, TypeGenreAuthentifiant AGenre) {
  if (AGenre == G::GAut_Marvix && FProfesseursParLogin && ANumero != 0) return FProfesseursParLogin->De(ANumero);
  using P = TXiProfesseur;
  TCardinalDynArray (P::*champ)(Cardinal) = nullptr;
  switch (AGenre) {
    case G::GAut_Marvix: champ = &P::NumerosArticlesDAuthentifiantNumero; break;
    case G::GAut_ENT: champ = &P::NumerosArticlesDAuthentifiantENTNumero; break;
    case G::GAut_CAS: champ = &P::NumerosArticlesDAuthentifiantCASNumero; break;
    case G::GAut_Brisquet: champ = &P::NumerosArticlesDAuthentifiantBrisquetNumero; break;
  }
  return ParChamp(FXiProfesseur, ANumero, champ);
}

TCardinalDynArray TRequetesAuthentifiant::PersonnelsDAuthentifiant(Cardinal ANumero, TypeGenreAuthentifiant AGenre) {
  if (AGenre == G::GAut_Marvix && FPersonnelsParLogin && ANumero != 0) return FPersonnelsParLogin->De(ANumero);
  return ParChamp(FXiPersonnel, ANumero, ChampMarvixOuCAS<TXiPersonnel>(AGenre));
}

TCardinalDynArray TRequetesAuthentifiant::ResponsablesDAuthentifiant(Cardinal ANumero,
                                                                     TypeGenreAuthentifiant AGenre) {
  if (AGenre == G::GAut_ENT)
    return ParChamp(FXiResponsable, ANumero, &TXiResponsable::NumerosArticlesDAuthentifiantENTNumero);
  return ParChamp(FXiResponsable, ANumero, ChampMarvixOuCAS<TXiResponsable>(AGenre));
}

TCardinalDynArray TRequetesAuthentifiant::InspecteursDAuthentifiant(Cardinal ANumero,
                                                                    TypeGenreAuthentifiant AGenre) {
  return ParChamp(FXiInspecteurPedagogique, ANumero, ChampMarvixOuCAS<TXiInspecteurPedagogique>(AGenre));
}

const TypeAuthentifiant* TRequetesAuthentifiant::LireAuthentifiant(Cardinal ANumero, TypeGenreConnexion AConnexion) const {
  const TypeAuthentifiant* a = FXiAuthentifiant && ANumero ? FXiAuthentifiant->Lire(ANumero) : nullptr;
  return a && a->GenreConnexion == AConnexion ? a : nullptr;
}

// --- checks of use

bool TRequetesAuthentifiant::LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreProfOuPersonnel(
    TypeGenreAuthentifiant AGenre, const TypeLoginCrypte& ALogin, Cardinal ANumeroAIgnorer,
    bool AEstProfesseurAIgnorer, Cardinal& ANumeroTrouve, bool& AEstProfesseurTrouve) {
  ANumeroTrouve = 0;
  AEstProfesseurTrouve = false;
  if (!FXiAuthentifiant) return false;
  const Cardinal n = FXiAuthentifiant->NumeroArticleDeLoginGenreConnexionEtGenreAuth(ALogin, C::GConnex_PersonnelProfs,
                                                                                    AGenre);
  if (n == 0) return false;
  // Read in place from the kept lists where they answer: every login asks.
  TCardinalDynArray profsLus, personnelsLus;
  const bool parLogin = AGenre == G::GAut_Marvix;
  const std::span<const Cardinal> profs = parLogin && FProfesseursParLogin
                                              ? FProfesseursParLogin->Vue(n)
                                              : std::span<const Cardinal>(profsLus = ProfesseursDAuthentifiant(n, AGenre));
  const std::span<const Cardinal> personnels =
      parLogin && FPersonnelsParLogin ? FPersonnelsParLogin->Vue(n)
                                      : std::span<const Cardinal>(personnelsLus = PersonnelsDAuthentifiant(n, AGenre));
  const bool utilise =
      (!profs.empty() && (!Contient(profs, ANumeroAIgnorer) || !AEstProfesseurAIgnorer)) ||
      (!personnels.empty() && (!Contient(personnels, ANumeroAIgnorer) || AEstProfesseurAIgnorer)) ||
      (profs.empty() && personnels.empty());
  if (!utilise) return false;
  if (!profs.empty()) {
    ANumeroTrouve = profs.front();
    AEstProfesseurTrouve = true;
  } else {
    ANumeroTrouve = PremierOuZero(personnels);
  }
  return true;
}

bool TRequetesAuthentifiant::LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreResponsable(
    TypeGenreAuthentifiant AGenre, const TypeLoginCrypte& ALogin, Cardinal ANumeroResponsableAIgnorer,
    Cardinal& ANumeroResponsableTrouve) {
  ANumeroResponsableTrouve = 0;
  if (!FXiAuthentifiant) return false;
  if (AGenre == G::GAut_ENT) {
    // The ENT logins are walked row by row: a row of the guardian to ignore
    // is his own, whatever its login.
    TypeAuthentifiant cle{};
    cle.GenreAuthentifiant = G::GAut_ENT;
    cle.GenreConnexion = C::GConnex_Resp;
    auto it = FXiAuthentifiant->IndexParGenreAuthEtGenreConnexion()->InitSearch(cle, 2);
    while (it.Next()) {
      const TypeAuthentifiant& a = it.FArticle->FContenu;
      if (a.GenreAuthentifiant != G::GAut_ENT || a.GenreConnexion != C::GConnex_Resp) break;
      const TCardinalDynArray resp = ResponsablesDAuthentifiant(it.FSearch.FNumero, G::GAut_ENT);
      if (Contient(resp, ANumeroResponsableAIgnorer)) continue;
      if (core::LoginsCryptesEgaux(a.Login, ALogin)) {
        ANumeroResponsableTrouve = PremierOuZero(resp);
        return true;
      }
    }
    return false;
  }
  const Cardinal n = FXiAuthentifiant->NumeroArticleDeLoginGenreConnexionEtGenreAuth(ALogin, C::GConnex_Resp, AGenre);
  if (n == 0) return false;
  const TCardinalDynArray resp = ResponsablesDAuthentifiant(n, AGenre);
  if (!resp.empty() && Contient(resp, ANumeroResponsableAIgnorer)) return false;
  ANumeroResponsableTrouve = PremierOuZero(resp);
  return true;
}

bool TRequetesAuthentifiant::LoginPourGenreAuthentifiantEstDejaUtilisePourConnexionAcademie(
    TypeGenreAuthentifiant AGenre, const TypeLoginCrypte& ALogin, Cardinal ANumeroInspecteurAIgnorer,
    Cardinal& ANumeroInspecteurTrouve) {
  ANumeroInspecteurTrouve = 0;
  if (!FXiAuthentifiant) return false;
  const Cardinal n =
      FXiAuthentifiant->NumeroArticleDeLoginGenreConnexionEtGenreAuth(ALogin, C::GConnex_Academie, AGenre);
  if (n == 0) return false;
  const TCardinalDynArray inspecteurs = InspecteursDAuthentifiant(n, AGenre);
  if (!inspecteurs.empty() && Contient(inspecteurs, ANumeroInspecteurAIgnorer)) return false;
  ANumeroInspecteurTrouve = PremierOuZero(inspecteurs);
  return true;
}

bool TRequetesAuthentifiant::LoginDeGenreLibrePourLeProfesseurNumero(TypeGenreAuthentifiant AGenre,
                                                                     const TypeLoginCrypte& ALogin,
                                                                     Cardinal ANumeroProfesseur) {
  Cardinal trouve = 0;
  bool estProfesseur = false;
  return !LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreProfOuPersonnel(AGenre, ALogin, ANumeroProfesseur, true,
                                                                              trouve, estProfesseur);
}

bool TRequetesAuthentifiant::LoginCASExisteEtNEstPasVide(Cardinal ANumeroAuthentifiant) {
  const TypeAuthentifiant* a =
      FXiAuthentifiant && ANumeroAuthentifiant ? FXiAuthentifiant->Lire(ANumeroAuthentifiant) : nullptr;
  return a && a->GenreAuthentifiant == G::GAut_CAS && !core::LoginCrypteVersChaine(a->Login).empty();
}

// --- owners of a login

Cardinal TRequetesAuthentifiant::ProprietaireProfOuPersonnel(TypeGenreAuthentifiant AGenre,
                                                             const TypeLoginCrypte& ALogin, bool AProfesseur) {
  Cardinal n = 0;
  bool estProfesseur = false;
  LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreProfOuPersonnel(AGenre, ALogin, 0, false, n, estProfesseur);
  return estProfesseur == AProfesseur ? n : 0;
}

Cardinal TRequetesAuthentifiant::NumeroProfesseurDeLogin(const TypeLoginCrypte& ALogin, bool AAvecMotDePasse,
                                                         TypeMotDePasseCrypte& AMotDePasse) {
  const Cardinal n = ProprietaireProfOuPersonnel(G::GAut_Marvix, ALogin, true);
  // The empty password as its zero block, which reads as empty: a login
  // asked without one draws no encoding prefix nor keystream for it.
  AMotDePasse = AAvecMotDePasse && n ? GetMotDePasseDeProfesseurNumero(n) : core::TypeMotDePasseCrypte{};
  return n;
}

Cardinal TRequetesAuthentifiant::NumeroProfesseurDeLoginENT(const TypeLoginCrypte& ALogin) {
  return ProprietaireProfOuPersonnel(G::GAut_ENT, ALogin, true);
}

Cardinal TRequetesAuthentifiant::NumeroProfesseurDeLoginCAS(const TypeLoginCrypte& ALogin) {
  return ProprietaireProfOuPersonnel(G::GAut_CAS, ALogin, true);
}

Cardinal TRequetesAuthentifiant::NumeroPersonnelDeLoginCAS(const TypeLoginCrypte& ALogin) {
  return ProprietaireProfOuPersonnel(G::GAut_CAS, ALogin, false);
}

Cardinal TRequetesAuthentifiant::NumeroResponsableDeLogin(const TypeLoginCrypte& ALogin) {
  Cardinal n = 0;
  LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreResponsable(G::GAut_Marvix, ALogin, 0, n);
  return n;
}

Cardinal TRequetesAuthentifiant::NumeroResponsableDeLoginENT(const TypeLoginCrypte& ALogin) {
  Cardinal n = 0;
  LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreResponsable(G::GAut_ENT, ALogin, 0, n);
  return n;
}

Cardinal TRequetesAuthentifiant::NumeroInspecteurDeLogin(const TypeLoginCrypte& ALogin) {
  Cardinal n = 0;
  LoginPourGenreAuthentifiantEstDejaUtilisePourConnexionAcademie(G::GAut_Marvix, ALogin, 0, n);
  return n;
}

Cardinal TRequetesAuthentifiant::NumeroInspecteurDeLoginCAS(const TypeLoginCrypte& ALogin) {
  Cardinal n = 0;
  LoginPourGenreAuthentifiantEstDejaUtilisePourConnexionAcademie(G::GAut_CAS, ALogin, 0, n);
  return n;
}

// --- owners of a row

bool TRequetesAuthentifiant::TrouverProfOuPersonnelDAuthentifiant(Cardinal ANumeroAuthentifiant,
                                                                  Cardinal& ANumeroPersonne, bool& AEstProfesseur) {
  ANumeroPersonne = 0;
  AEstProfesseur = false;
  const TypeAuthentifiant* a = LireAuthentifiant(ANumeroAuthentifiant, C::GConnex_PersonnelProfs);
  if (!a) return false;
  const TCardinalDynArray profs = ProfesseursDAuthentifiant(ANumeroAuthentifiant, a->GenreAuthentifiant);
  const TCardinalDynArray personnels = PersonnelsDAuthentifiant(ANumeroAuthentifiant, a->GenreAuthentifiant);
  // A row two people share has no owner: neither may log in through it.
  if (profs.size() + personnels.size() != 1) return false;
  AEstProfesseur = !profs.empty();
  ANumeroPersonne = AEstProfesseur ? profs.front() : personnels.front();
  return true;
}

bool TRequetesAuthentifiant::SeulReferentAcademie(Cardinal ANumeroAuthentifiant, TReferents AReferents,
                                                  Cardinal& ANumeroTrouve) {
  ANumeroTrouve = 0;
  const TypeAuthentifiant* a = LireAuthentifiant(ANumeroAuthentifiant, C::GConnex_Academie);
  if (!a) return false;
  const TCardinalDynArray referents = (this->*AReferents)(ANumeroAuthentifiant, a->GenreAuthentifiant);
  if (referents.size() != 1) return false;
  ANumeroTrouve = referents.front();
  return true;
}

bool TRequetesAuthentifiant::TrouverPersonnelDAuthentifiant(Cardinal ANumeroAuthentifiant,
                                                            Cardinal& ANumeroPersonnel) {
  return SeulReferentAcademie(ANumeroAuthentifiant, &TRequetesAuthentifiant::PersonnelsDAuthentifiant,
                              ANumeroPersonnel);
}

bool TRequetesAuthentifiant::TrouverInspecteurDAuthentifiant(Cardinal ANumeroAuthentifiant,
                                                             Cardinal& ANumeroInspecteur) {
  return SeulReferentAcademie(ANumeroAuthentifiant, &TRequetesAuthentifiant::InspecteursDAuthentifiant,
                              ANumeroInspecteur);
}

bool TRequetesAuthentifiant::TrouverResponsableDAuthentifiant(Cardinal ANumeroAuthentifiant,
                                                              Cardinal& ANumeroResponsable) {
  ANumeroResponsable = 0;
  const TypeAuthentifiant* a = LireAuthentifiant(ANumeroAuthentifiant, C::GConnex_Resp);
  if (!a || !FXiResponsable) return false;
  Cardinal model::shared::TypeResponsable::*champ = nullptr;
  switch (a->GenreAuthentifiant) {
    case G::GAut_Marvix: champ = &model::shared::TypeResponsable::NumeroAuthentifiant; break;
    case G::GAut_ENT: champ = &model::shared::TypeResponsable::NumeroAuthentifiantENT; break;
    case G::GAut_CAS: champ = &model::shared::TypeResponsable::NumeroAuthentifiantCAS; break;
    default: return false;
  }
  for (Cardinal n : FXiResponsable->NumerosArticles())
    if (FXiResponsable->Lire(n)->*champ == ANumeroAuthentifiant) {
      ANumeroResponsable = n;
      return true;
    }
  return false;
}

// --- rows of a person

TypeAuthentifiant TRequetesAuthentifiant::AuthentifiantOuDefaut(Cardinal ANumeroAuthentifiant,
                                                                TypeGenreAuthentifiant AGenre,
                                                                TypeGenreConnexion AConnexion) {
  TypeAuthentifiant r{};
  if (!FXiAuthentifiant) {
    r.GenreAuthentifiant = AGenre;
    r.GenreConnexion = AConnexion;
    return r;
  }
  if (ANumeroAuthentifiant && FXiAuthentifiant->TryGet(ANumeroAuthentifiant, r)) return r;
  FXiAuthentifiant->InitialiserArticle(r);
  r.GenreAuthentifiant = AGenre;
  r.GenreConnexion = AConnexion;
  return r;
}

namespace {
// The reference field of a person row, 0 for a missing person.
template <class Table, class Type>
Cardinal ReferenceDe(Table* ATable, Cardinal ANumero, Cardinal Type::*AChamp) {
  const Type* p = LireDans(ATable, ANumero);
  return p ? p->*AChamp : 0;
}
}  // namespace

#define QUORVEL_AUTHENTIFIANT_DE(Operation, Table, Type, Champ, Genre, Connexion)                         \
  TypeAuthentifiant TRequetesAuthentifiant::Operation(Cardinal ANumero) {                                 \
    return AuthentifiantOuDefaut(ReferenceDe(Table, ANumero, &model::shared::Type::Champ), G::Genre,      \
                                 C::Connexion);                                                           \
  }

QUORVEL_AUTHENTIFIANT_DE(GetAuthentifiantDeProfesseurNumero, FXiProfesseur, TypeProfesseur, NumeroAuthentifiant,
                         GAut_Marvix, GConnex_PersonnelProfs)
QUORVEL_AUTHENTIFIANT_DE(GetAuthentifiantENTDeProfesseurNumero, FXiProfesseur, TypeProfesseur,
                         NumeroAuthentifiantENT, GAut_ENT, GConnex_PersonnelProfs)
QUORVEL_AUTHENTIFIANT_DE(GetAuthentifiantCASDeProfesseurNumero, FXiProfesseur, TypeProfesseur,
                         NumeroAuthentifiantCAS, GAut_CAS, GConnex_PersonnelProfs)
QUORVEL_AUTHENTIFIANT_DE(GetAuthentifiantBrisquetDeProfesseurNumero, FXiProfesseur, TypeProfesseur,
                         NumeroAuthentifiantBrisquet, GAut_Brisquet, GConnex_PersonnelProfs)
QUORVEL_AUTHENTIFIANT_DE(GetAuthentifiantDePersonnel, FXiPersonnel, TypePersonnel, NumeroAuthentifiant, GAut_Marvix,
                         GConnex_Academie)
QUORVEL_AUTHENTIFIANT_DE(GetAuthentifiantCASDePersonnel, FXiPersonnel, TypePersonnel, NumeroAuthentifiantCAS,
                         GAut_CAS, GConnex_Academie)
QUORVEL_AUTHENTIFIANT_DE(GetAuthentifiantDeResponsable, FXiResponsable, TypeResponsable, NumeroAuthentifiant,
                         GAut_Marvix, GConnex_Resp)
QUORVEL_AUTHENTIFIANT_DE(GetAuthentifiantENTDeResponsable, FXiResponsable, TypeResponsable, NumeroAuthentifiantENT,
                         GAut_ENT, GConnex_Resp)
QUORVEL_AUTHENTIFIANT_DE(GetAuthentifiantCASDeResponsable, FXiResponsable, TypeResponsable, NumeroAuthentifiantCAS,
                         GAut_CAS, GConnex_Resp)
QUORVEL_AUTHENTIFIANT_DE(GetAuthentifiantDInspecteur, FXiInspecteurPedagogique, TypeInspecteurPedagogique,
                         NumeroAuthentifiant, GAut_Marvix, GConnex_Academie)
QUORVEL_AUTHENTIFIANT_DE(GetAuthentifiantCASDInspecteur, FXiInspecteurPedagogique, TypeInspecteurPedagogique,
                         NumeroAuthentifiantCAS, GAut_CAS, GConnex_Academie)

#undef QUORVEL_AUTHENTIFIANT_DE

bool TRequetesAuthentifiant::ExisteAuthentifiantCASDeResponsable(Cardinal ANumeroResponsable) {
  return ReferenceDe(FXiResponsable, ANumeroResponsable, &model::shared::TypeResponsable::NumeroAuthentifiantCAS) != 0;
}

}  // namespace model::queries
