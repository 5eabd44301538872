#include "formats/shared/GestionnairesArticlesInitiauxUTI.h"

#include <typeinfo>

#include "platform/Texte.h"
#include "model/contracts/Contrats.h"
#include "objectdb/NetBase.h"

namespace formats::shared {

namespace mc = model::contracts;
namespace ms = model::shared;
using A = TypeAutorisationGroupe;
using G = TypeGenreUtilisateur;

namespace {

void JournaliserEchec(const String& ALigne, const String& ACause) {
  if (auto& j = objectdb::TNetBase::Journal()) j(u"Article initial non créé", ALigne + u" : " + ACause);
}

// ATrouve when not 0 or only searching; else the number the creation gives,
// a failure journalled with ALigne and giving 0.
template <class I, class F>
Cardinal TrouverOuCreer(Cardinal ATrouve, bool AChercherSeulement, const TRef<I>& AService, const String& ALigne,
                        F AAppel) {
  if (ATrouve != 0 || AChercherSeulement) return ATrouve;
  if (!AService) {
    JournaliserEchec(ALigne, u"service absent");
    return 0;
  }
  try {
    Cardinal numero = 0;
    TRef<core::IResultat> r = AAppel(*AService, numero);
    if (r && r->GetEstUneErreur()) {
      JournaliserEchec(ALigne, r->GetMessage());
      return 0;
    }
    return numero;
  } catch (const std::exception& e) {
    JournaliserEchec(ALigne, platform::U16(e.what()));
  } catch (...) {
    JournaliserEchec(ALigne, u"exception");
  }
  return 0;
}

String Decimal(Cardinal AValeur) { return platform::U16(std::to_string(AValeur)); }

}  // namespace

TGestionnaireArticlesInitiauxUTI::TGestionnaireArticlesInitiauxUTI(TBaseXi* ABaseXi)
    : TGestionnaireArticlesInitiauxMarvix(ABaseXi), FBaseXiUTI(&dynamic_cast<TBaseXiUtilisateurs&>(*ABaseXi)) {}

String TGestionnaireArticlesInitiauxUTI::Texte(const String& ACle) const {
  String t = TGestionnaireArticlesInitiauxMarvix::Texte(ACle);
  return t.empty() ? ACle : t;
}

Cardinal TGestionnaireArticlesInitiauxUTI::ProfilServeur(const String& ANom, const String& APort,
                                                         bool AChercherSeulement) {
  return TrouverOuCreer(FBaseXiUTI->XiProfilServeur()->NumeroArticleDeNom(ANom), AChercherSeulement,
                        Service<mc::IServiceProfilServeur>(), u"profil serveur " + ANom + u" port " + APort,
                        [&](mc::IServiceProfilServeur& s, Cardinal& c) {
                          return s.Creer(ANom, static_cast<Cardinal>(std::stoul(platform::U8(APort))), c);
                        });
}

Cardinal TGestionnaireArticlesInitiauxUTI::UtilisateurParGenre(const String& ANom, TypeGenreUtilisateur AGenre,
                                                               const String& ALogin, bool AChercherSeulement) {
  return TrouverOuCreer(FBaseXiUTI->XiUtilisateur()->NumeroArticleDeGenre(AGenre), AChercherSeulement,
                        Service<mc::IServiceUtilisateur>(), u"utilisateur " + ANom + u" login " + ALogin,
                        [&](mc::IServiceUtilisateur& s, Cardinal& c) { return s.Creer(ANom, ALogin, AGenre, c); });
}

Cardinal TGestionnaireArticlesInitiauxUTI::UtilisateurParLogin(const String& ANom, const String& ALogin,
                                                               bool AChercherSeulement) {
  return TrouverOuCreer(
      FBaseXiUTI->XiUtilisateur()->NumeroDeLogin(core::ChaineVersLoginCrypte(ALogin)), AChercherSeulement,
      Service<mc::IServiceUtilisateur>(), u"utilisateur " + ANom + u" login " + ALogin,
      [&](mc::IServiceUtilisateur& s, Cardinal& c) { return s.Creer(ANom, ALogin, G::GU_Standard, c); });
}

Cardinal TGestionnaireArticlesInitiauxUTI::Groupe(TypeAutorisationGroupe AAutorisation, const String& ANom,
                                                  const TypeDroits& ADroits, bool AChercherSeulement) {
  auto* groupes = FBaseXiUTI->XiGroupeUtilisateurs();
  const Cardinal n = AAutorisation == A::GA_Admin ? groupes->NumeroArticleDAutorisations(A::GA_Admin) : 0;
  return TrouverOuCreer(
      n ? n : groupes->NumeroArticleDeNom(ANom), AChercherSeulement, Service<mc::IServiceGroupeUtilisateurs>(),
      u"groupe d'utilisateurs " + ANom,
      [&](mc::IServiceGroupeUtilisateurs& s, Cardinal& c) { return s.Creer(AAutorisation, ANom, ADroits, c); });
}

Cardinal TGestionnaireArticlesInitiauxUTI::Affectation(Cardinal AProfil, Cardinal AGroupe, Cardinal AUtilisateur,
                                                       bool AChercherSeulement) {
  return TrouverOuCreer(
      FBaseXiUTI->XiAffectationUtilisateur()->NumeroArticleDeProfilEtUtilisateur(AProfil, AUtilisateur),
      AChercherSeulement, Service<mc::IServiceAffectationUtilisateur>(),
      u"affectation profil " + Decimal(AProfil) + u" groupe " + Decimal(AGroupe) + u" utilisateur " +
          Decimal(AUtilisateur),
      [&](mc::IServiceAffectationUtilisateur& s, Cardinal& c) { return s.Creer(AProfil, AUtilisateur, AGroupe, c); });
}

Cardinal TGestionnaireArticlesInitiauxUTI::AffectationParNoms(Cardinal AProfil, const String& AGroupe,
                                                              const String& AUtilisateur, bool AChercherSeulement) {
  const Cardinal groupe = FBaseXiUTI->XiGroupeUtilisateurs()->NumeroArticleDeNom(AGroupe);
  const Cardinal utilisateur = FBaseXiUTI->XiUtilisateur()->NumeroArticleDeNom(AUtilisateur);
  if (AProfil == 0 || groupe == 0 || utilisateur == 0) return 0;
  return Affectation(AProfil, groupe, utilisateur, AChercherSeulement);
}

// ---- profiles ----

void TGestionnaireProfilsServeursInitiauxMonoProfil::GererArticlesPreExistants(bool AChercherSeulement) {
  FBaseXiUTI->XiProfilServeur()->FNumeroMonoProfil = ProfilServeur(u"MonoProfil", u"49500", AChercherSeulement);
}

// ---- users ----

void TGestionnaireUtilisateursInitiauxVLQ::GererArticlesPreExistants(bool AChercherSeulement) {
  auto* u = FBaseXiUTI->XiUtilisateur();
  u->FNumeroSuperviseur = UtilisateurParGenre(Texte(u"Superviseur"), G::GU_SuperUtilisateur, u"SPR", AChercherSeulement);
  u->AjouterPreExistant(u->FNumeroSuperviseur);
  u->FNumeroInvite = UtilisateurParGenre(Texte(u"Invité"), G::GU_Invite, u"INV", AChercherSeulement);
  u->AjouterPreExistant(u->FNumeroInvite);
}

void TGestionnaireUtilisateursInitiauxVLQ::GererArticlesExemples(Integer ANombreArticlesInitiaux) {
  if (ANombreArticlesInitiaux != 0) return;
  UtilisateurParGenre(u"CPE", G::GU_Standard, u"CE", false);
  static const struct {
    const char16_t *Login, *Nom;
  } exemples[] = {{u"SU", u"Surveillants"},
                  {u"CO", u"Conseiller d'orientation"},
                  {u"IF", u"Infirmier(e)"},
                  {u"CC", u"Conseil de classe"}};
  for (const auto& e : exemples) UtilisateurParLogin(e.Nom, e.Login, false);
}

// ---- groups ----

void TGestionnaireGroupesUtilisateursInitiauxVLQ::GererArticlesPreExistants(bool AChercherSeulement) {
  auto* g = FBaseXiUTI->XiGroupeUtilisateurs();
  g->FNumeroGroupeAdministration =
      Groupe(A::GA_Admin, Texte(u"Administration"), ms::DroitsDe(1, 255), AChercherSeulement);
  g->AjouterPreExistant(g->FNumeroGroupeAdministration);
  for (const TGroupeProduit& p : GroupesProduit())
    g->AjouterPreExistant(Groupe(A::GA_Modif, p.Nom, p.Droits, AChercherSeulement));
}

namespace {
TypeDroits Droits(std::initializer_list<std::pair<Integer, Integer>> AIntervalles) {
  TypeDroits d;
  for (const auto& [min, max] : AIntervalles) d = d + ms::DroitsDe(min, max);
  return d;
}
}  // namespace

const std::vector<TGroupeProduit>& GroupesProduit() {
  // The CPE's graded rights 223 to 234 are two 6-bit week counts; from the
  // full set they would both read 63 weeks, more than any year holds, so
  // the conversion leaves none of them.
  static const std::vector<TGroupeProduit> groupes = {
      {u"CPE", Droits({{1, 14}, {16, 16}, {18, 21}, {23, 29}, {31, 44}, {48, 96}, {140, 152}, {154, 161},
                       {164, 167}, {220, 222}, {235, 235}})},
      {u"Surveillants", Droits({{24, 24}, {157, 158}})},
      {u"Conseillers d'orientation", Droits({{21, 21}, {27, 28}, {34, 34}, {145, 145}, {149, 150}, {152, 152},
                                             {154, 155}, {157, 158}, {160, 161}, {164, 164}})},
      {u"Encadrement social",
       Droits({{27, 27}, {145, 145}, {149, 150}, {152, 152}, {154, 155}, {157, 158}, {164, 164}})},
      {u"Infirmier(e)", Droits({{59, 59}, {78, 78}, {140, 140}, {145, 145}, {148, 148}, {164, 164}})},
      {u"Conseil de classe", Droits({{62, 72}})},
  };
  return groupes;
}

// ---- assignments ----

void TGestionnaireAffectationsUtilisateursInitiauxVLQ::GererArticlesPreExistants(bool AChercherSeulement) {
  const Cardinal profil = FBaseXiUTI->XiProfilServeur()->FNumeroMonoProfil;
  const Cardinal administration = FBaseXiUTI->XiGroupeUtilisateurs()->FNumeroGroupeAdministration;
  auto* u = FBaseXiUTI->XiUtilisateur();
  for (const Cardinal utilisateur : {u->FNumeroSuperviseur, u->FNumeroInvite})
    if (profil && administration && utilisateur) Affectation(profil, administration, utilisateur, AChercherSeulement);
}

void TGestionnaireAffectationsUtilisateursInitiauxVLQ::GererArticlesExemples(Integer ANombreArticlesInitiaux) {
  if (ANombreArticlesInitiaux != 0) return;
  const Cardinal profil = FBaseXiUTI->XiProfilServeur()->FNumeroMonoProfil;
  static const struct {
    const char16_t *Utilisateur, *Groupe;
  } exemples[] = {{u"CPE", u"CPE"},
                  {u"Surveillants", u"Surveillants"},
                  {u"Conseiller d'orientation", u"Conseillers d'orientation"},
                  {u"Infirmier(e)", u"Infirmier(e)"},
                  {u"Conseil de classe", u"Conseil de classe"}};
  for (const auto& e : exemples) AffectationParNoms(profil, e.Groupe, e.Utilisateur, false);
}

}  // namespace formats::shared
