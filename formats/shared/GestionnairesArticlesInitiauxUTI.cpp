#include "formats/shared/GestionnairesArticlesInitiauxUTI.h"

#include <typeinfo>

#include "platform/Texte.h"
#include "model/contracts/Contrats.h"
#include "objectdb/NetBase.h"

namespace formats::shared {

namespace mc = model::contracts;
namespace ms = model::shared;
using A = ms::TypeAutorisationGroupe;
using GU = ms::TypeGenreUtilisateur;

TGestionnaireArticlesInitiauxUTI::TGestionnaireArticlesInitiauxUTI(TBaseXi* ABaseXi)
    : TGestionnaireArticlesInitiauxMarvix(ABaseXi), FBaseXiUTI(&dynamic_cast<TBaseXiUtilisateurs&>(*ABaseXi)) {}

String TGestionnaireArticlesInitiauxUTI::Texte(const String& ACle) const {
  String t = TGestionnaireArticlesInitiauxMarvix::Texte(ACle);
  return t.empty() ? ACle : t;
}

namespace {

using TUTI = TGestionnaireArticlesInitiauxUTI;

// ATrouve when not 0 or only searching; else the number the creation gives,
// a failure journalled with ALigne and its cause and giving 0.
template <class I, class F>
Cardinal TrouverOuCreer(Cardinal ATrouve, bool AChercherSeulement, const TRef<I>& AService, const String& ALigne,
                        F AAppel) {
  if (ATrouve != 0 || AChercherSeulement) return ATrouve;
  String cause = u"service absent";
  if (AService) {
    try {
      Cardinal numero = 0;
      TRef<core::IResultat> r = AAppel(*AService, numero);
      if (!r || !r->GetEstUneErreur()) return numero;
      cause = r->GetMessage();
    } catch (const std::exception& e) {
      cause = platform::U16(e.what());
    } catch (...) {
      cause = u"exception";
    }
  }
  if (auto& j = objectdb::TNetBase::Journal()) j(u"Article initial non créé", ALigne + u" : " + cause);
  return 0;
}

// Find-or-create, each giving a record number, 0 when none. A user is found
// as ATrouve, else created of genre AGenre.
Cardinal Utilisateur(const TUTI& G, Cardinal ATrouve, const String& ANom, GU AGenre, const String& ALogin,
                     bool AChercherSeulement) {
  return TrouverOuCreer(ATrouve, AChercherSeulement, G.Service<mc::IServiceUtilisateur>(),
                        u"utilisateur " + ANom + u" login " + ALogin,
                        [&](mc::IServiceUtilisateur& s, Cardinal& c) { return s.Creer(ANom, ALogin, AGenre, c); });
}

Cardinal Groupe(const TUTI& G, A AAutorisation, const String& ANom, const TypeDroits& ADroits,
                bool AChercherSeulement) {
  auto* groupes = G.BaseXiUTI()->XiGroupeUtilisateurs();
  const Cardinal n = AAutorisation == A::GA_Admin ? groupes->NumeroArticleDAutorisations(A::GA_Admin) : 0;
  return TrouverOuCreer(
      n ? n : groupes->NumeroArticleDeNom(ANom), AChercherSeulement, G.Service<mc::IServiceGroupeUtilisateurs>(),
      u"groupe d'utilisateurs " + ANom,
      [&](mc::IServiceGroupeUtilisateurs& s, Cardinal& c) { return s.Creer(AAutorisation, ANom, ADroits, c); });
}

Cardinal Affectation(const TUTI& G, Cardinal AProfil, Cardinal AGroupe, Cardinal AUtilisateur,
                     bool AChercherSeulement) {
  return TrouverOuCreer(
      G.BaseXiUTI()->XiAffectationUtilisateur()->NumeroArticleDeProfilEtUtilisateur(AProfil, AUtilisateur),
      AChercherSeulement, G.Service<mc::IServiceAffectationUtilisateur>(),
      core::FormaterMessage(u"affectation profil %u groupe %u utilisateur %u",
                            {core::Int64(AProfil), core::Int64(AGroupe), core::Int64(AUtilisateur)}),
      [&](mc::IServiceAffectationUtilisateur& s, Cardinal& c) { return s.Creer(AProfil, AUtilisateur, AGroupe, c); });
}

// The example users of a new base, each with its login and its staff group.
struct TUtilisateurExemple {
  const char16_t *Nom, *Login, *Groupe;
};
constexpr TUtilisateurExemple kUtilisateursExemples[] = {
    {u"CPE", u"CE", u"CPE"},
    {u"Surveillants", u"SU", u"Surveillants"},
    {u"Conseiller d'orientation", u"CO", u"Conseillers d'orientation"},
    {u"Infirmier(e)", u"IF", u"Infirmier(e)"},
    {u"Conseil de classe", u"CC", u"Conseil de classe"}};

// ---- profiles ----

void MonoProfil(const TUTI& G, bool AChercherSeulement) {
  auto* p = G.BaseXiUTI()->XiProfilServeur();
  p->FNumeroMonoProfil =
      TrouverOuCreer(p->NumeroArticleDeNom(u"MonoProfil"), AChercherSeulement, G.Service<mc::IServiceProfilServeur>(),
                     u"profil serveur MonoProfil port 49500",
                     [](mc::IServiceProfilServeur& s, Cardinal& c) { return s.Creer(u"MonoProfil", 49500, c); });
}

// ---- users ----

void UtilisateursPreExistants(const TUTI& G, bool AChercherSeulement) {
  auto* u = G.BaseXiUTI()->XiUtilisateur();
  // Each found by its genre.
  u->FNumeroSuperviseur = Utilisateur(G, u->NumeroArticleDeGenre(GU::GU_SuperUtilisateur), G.Texte(u"Superviseur"),
                                      GU::GU_SuperUtilisateur, u"SPR", AChercherSeulement);
  u->AjouterPreExistant(u->FNumeroSuperviseur);
  u->FNumeroInvite = Utilisateur(G, u->NumeroArticleDeGenre(GU::GU_Invite), G.Texte(u"Invité"), GU::GU_Invite, u"INV",
                                 AChercherSeulement);
  u->AjouterPreExistant(u->FNumeroInvite);
}

void UtilisateursExemples(const TUTI& G, Integer ANombreArticlesInitiaux) {
  if (ANombreArticlesInitiaux != 0) return;
  auto* u = G.BaseXiUTI()->XiUtilisateur();
  // The first is found as the first standard user, the others by login.
  for (const TUtilisateurExemple& e : kUtilisateursExemples)
    Utilisateur(G,
                &e == kUtilisateursExemples ? u->NumeroArticleDeGenre(GU::GU_Standard)
                                            : u->NumeroDeLogin(core::ChaineVersLoginCrypte(e.Login)),
                e.Nom, GU::GU_Standard, e.Login, false);
}

// ---- groups ----

void Groupes(const TUTI& G, bool AChercherSeulement) {
  auto* g = G.BaseXiUTI()->XiGroupeUtilisateurs();
  g->FNumeroGroupeAdministration =
      Groupe(G, A::GA_Admin, G.Texte(u"Administration"), ms::DroitsDe(1, 255), AChercherSeulement);
  g->AjouterPreExistant(g->FNumeroGroupeAdministration);
  for (const TGroupeProduit& p : GroupesProduit())
    g->AjouterPreExistant(Groupe(G, A::GA_Modif, p.Nom, p.Droits, AChercherSeulement));
}

// ---- assignments ----

void AffectationsPreExistantes(const TUTI& G, bool AChercherSeulement) {
  const Cardinal profil = G.BaseXiUTI()->XiProfilServeur()->FNumeroMonoProfil;
  const Cardinal administration = G.BaseXiUTI()->XiGroupeUtilisateurs()->FNumeroGroupeAdministration;
  auto* u = G.BaseXiUTI()->XiUtilisateur();
  for (const Cardinal utilisateur : {u->FNumeroSuperviseur, u->FNumeroInvite})
    if (profil && administration && utilisateur)
      Affectation(G, profil, administration, utilisateur, AChercherSeulement);
}

// Each example user in its group; nothing when any number is 0.
void AffectationsExemples(const TUTI& G, Integer ANombreArticlesInitiaux) {
  if (ANombreArticlesInitiaux != 0) return;
  const Cardinal profil = G.BaseXiUTI()->XiProfilServeur()->FNumeroMonoProfil;
  for (const TUtilisateurExemple& e : kUtilisateursExemples) {
    const Cardinal groupe = G.BaseXiUTI()->XiGroupeUtilisateurs()->NumeroArticleDeNom(e.Groupe);
    const Cardinal utilisateur = G.BaseXiUTI()->XiUtilisateur()->NumeroArticleDeNom(e.Nom);
    if (profil != 0 && groupe != 0 && utilisateur != 0) Affectation(G, profil, groupe, utilisateur, false);
  }
}

TypeDroits Droits(std::initializer_list<std::pair<Integer, Integer>> AIntervalles) {
  TypeDroits d;
  for (const auto& [min, max] : AIntervalles) d = d + ms::DroitsDe(min, max);
  return d;
}

}  // namespace

std::array<TRef<objectdb::IGestionnaireArticlesInitiaux>, 4> GestionnairesUtilisateursVLQ(
    TBaseXiUtilisateurs* ABaseXi) {
  using E = TEtapesGestionnaire<TUTI>;
  static const E kEtapes[] = {{u"ProfilServeur", &MonoProfil},
                              {u"Utilisateur", &UtilisateursPreExistants, &UtilisateursExemples},
                              {u"GroupeUtilisateurs", &Groupes},
                              {u"AffectationUtilisateur", &AffectationsPreExistantes, &AffectationsExemples}};
  std::array<TRef<objectdb::IGestionnaireArticlesInitiaux>, 4> r;
  for (size_t i = 0; i < r.size(); ++i) r[i] = core::CreerRef<TGestionnaireParEtapes<TUTI>>(ABaseXi, kEtapes[i]);
  return r;
}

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

}  // namespace formats::shared
