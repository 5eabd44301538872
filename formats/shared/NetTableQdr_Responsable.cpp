#include "formats/shared/NetTableQdr_Responsable.h"

#include "formats/shared/AuthentifiantsAnciens.h"
#include "formats/shared/NetTableQdr_Ville.h"
#include "model/queries/BaseXiQdr.h"
#include "model/queries/Requetes_Authentifiant.h"
#include "model/shared/TableQdr_Pays.h"
#include "model/shared/TableQdr_Ville.h"

namespace formats::shared {

namespace ms = model::shared;
namespace mc = model::contracts;
using P = TypeProduitQuorvel;
using ms::TypeGenreAuthentifiant;

// ---- older layouts ----

Cardinal responsable::NombreEnfants(const TNetXiQdr&, Integer AStocke, TRef<core::IErreur>&) {
  return AStocke < 0 ? 0 : static_cast<Cardinal>(AStocke);
}

Cardinal responsable::CiviliteNonVide(const TNetXiQdr& ANet, Cardinal AIdent, TRef<core::IErreur>& AErreur) {
  auto* civilites = ANet.BaseXi()->GetTable<ms::TXiCivilite>();
  const Cardinal n = IdentEnNumeroDeserialisation(civilites, AIdent, false, ANet.Xi(), AErreur);
  return civilites && civilites->LaCiviliteNeCorrespondPasALaCiviliteVide(n) ? n : 0;
}

namespace {
// The login the guardians' rules compute from the names for a kind.
core::TypeLoginCrypte LoginInitial(TBaseXi* ABaseXi, const String& ANom, const String& APrenoms,
                                   TypeGenreAuthentifiant AGenre) {
  return LoginInitialParRequetes(RequetesAuthentifiantDe(ABaseXi),
                                 [&](model::queries::TRequetesAuthentifiant& r, core::TypeLoginCrypte& l) {
                                   r.LoginInitialDeGenreResponsable(ANom, APrenoms, AGenre, l);
                                 });
}

bool AvecContact(const ms::TypeCoordonnees& c) {
  return !c.Adresse1.empty() || !c.Adresse2.empty() || !c.Adresse3.empty() || !c.Adresse4.empty() ||
         !c.CodePostal.empty() || c.NumeroVille != 0 || c.NumeroPays != 0 || !c.EMail.empty() ||
         !c.TelephoneFixe.empty() || !c.TelephonePortable.Numero.empty() || !c.AutreTelephone.empty();
}
}  // namespace

template <class Stored>
void TNetResponsableAncien<Stored>::FaireAvantLectureDonnee(TRef<core::IErreur>& AErreur) {
  FAccepteEMailProf = ConvertisseurRespAccepteEMailProf(this);
  TNetXiQdrType<TypeResponsable, Stored>::FaireAvantLectureDonnee(AErreur);
}

template <class Stored>
TRef<core::IErreur> TNetResponsableAncien<Stored>::DeserialiserArticle(const Stored& N, TypeResponsable& X,
                                                                       TypeNetCommande) {
  // X is left as it is when a field raises.
  TResponsableLu lu;
  static_cast<TypeResponsable&>(lu) = X;
  if (auto* table = this->FBaseXi->template GetTable<ms::TXiCoordonnees>()) table->InitialiserArticle(lu.Coordonnees);
  TRef<core::IErreur> erreur = LireDisposition(*this, N, lu);
  CreerLignes(lu, erreur);
  X = std::move(static_cast<TypeResponsable&>(lu));
  return erreur;
}

template <class Stored>
void TNetResponsableAncien<Stored>::CreerLignes(TResponsableLu& L, TRef<core::IErreur>& AErreur) {
  constexpr bool kCeProduit = std::is_same_v<Stored, TypeNetResponsableVlqAvant12>;
  ms::TypeCoordonnees& c = L.Coordonnees;
  // The logins: this product's as stored; the timetabling product's main
  // one with the old password, hidden when there is one, the regional
  // workspace's with the empty one.
  core::TypeLoginCrypte login = L.Login, loginENT = L.LoginENT;
  bool masquer = L.MasquerMDP, masquerENT = masquer;
  if constexpr (!kCeProduit) {
    login = LoginInitial(this->FBaseXi, L.Nom, L.Prenoms, TypeGenreAuthentifiant::GAut_Marvix);
    loginENT = LoginInitial(this->FBaseXi, L.Nom, L.Prenoms, TypeGenreAuthentifiant::GAut_ENT);
    masquer = !core::MotDePasseCrypteVersChaine(L.MotDePasse).empty();
    masquerENT = false;
  }
  L.NumeroAuthentifiant = CreerAuthentifiant(TypeGenreAuthentifiant::GAut_Marvix, login, L.MotDePasse, masquer);
  if (L.NumeroAuthentifiant == 0) AjouterErreurConversion(u"NumeroAuthentifiant pas cree", AErreur);
  L.NumeroAuthentifiantENT =
      CreerAuthentifiant(TypeGenreAuthentifiant::GAut_ENT, loginENT, core::ChaineVersMotDePasseCrypte(u""), masquerENT);
  if (L.NumeroAuthentifiantENT == 0) AjouterErreurConversion(u"NumeroAuthentifiantENT pas cree", AErreur);
  // The contact row, when the old row holds any contact datum; this
  // product's e-mail is allowed by either consent, the timetabling
  // product's when the address is not blank.
  const bool accepteEMailProf = kCeProduit && L.EmailProfAutorise;
  bool avecContact;
  if constexpr (kCeProduit) {
    c.EMailAutorise = accepteEMailProf || L.EmailAutorise;
    avecContact = AvecContact(c) || !L.Ville.empty();
    if (avecContact && !L.Ville.empty()) {
      if (TConvertisseurVilleDepartement* villes = ConvertisseurVilleDepartement(this))
        villes->ConvertirDepuisLibelles(String(), L.Ville, c.NumeroDepartement, c.NumeroVille);
      else
        TConvertisseurVilleDepartement(this->FBaseXi)
            .ConvertirDepuisLibelles(String(), L.Ville, c.NumeroDepartement, c.NumeroVille);
    }
  } else {
    c.EMailAutorise = !ms::Rogner(c.EMail).empty();
    avecContact = AvecContact(c) || c.SMSAutorise;
  }
  if (avecContact) L.NumeroCoordonnees = CreerCoordonnees(c);
  if (FAccepteEMailProf) FAccepteEMailProf->AjouterTranslation(L.Ident, accepteEMailProf);
}

template <class Stored>
Cardinal TNetResponsableAncien<Stored>::CreerCoordonnees(const ms::TypeCoordonnees& ACoordonnees) {
  return CreerParService(GetServiceCoordonnees(this->FBaseXi), [&](mc::IServiceCoordonnees& s, Cardinal& n) {
    return s.CreerSurModele(CommeArticleContrat<mc::TypeCoordonnees>(ACoordonnees), n);
  });
}

template <class Stored>
Cardinal TNetResponsableAncien<Stored>::CreerAuthentifiant(TypeGenreAuthentifiant AGenre,
                                                           const core::TypeLoginCrypte& ALogin,
                                                           const core::TypeMotDePasseCrypte& AMotDePasse,
                                                           bool AMasquerMDP) {
  ms::TypeAuthentifiant a;
  if (auto* table = this->FBaseXi->template GetTable<ms::TXiAuthentifiant>()) table->InitialiserArticle(a);
  return CreerAuthentifiantParService(ServiceRecense<mc::IServiceAuthentifiant>(this->FBaseXi), a, AGenre,
                                      ms::TypeGenreConnexion::GConnex_Resp, ALogin, AMotDePasse, AMasquerMDP);
}

#define QUORVEL_INSTANCE_(Classe, Stocke) template class TNetResponsableAncien<TypeNetResponsable##Stocke>;
QUORVEL_RESPONSABLES_ANCIENS(QUORVEL_INSTANCE_)
#undef QUORVEL_INSTANCE_

TConvertisseurRespAccepteEMailProf* ConvertisseurRespAccepteEMailProf(objectdb::TNetXi* ANetXi) {
  return ConvertisseurEnregistre<TConvertisseurRespAccepteEMailProf>(ANetXi);
}

const std::vector<TRegleFormatQdr>& ReglesFormatResponsable() {
  static const std::vector<TRegleFormatQdr> regles = {
      RegleLue<TNetResponsableZKTAvant1400>(P::Tzq_ZKT, &VersionAvantSurDe<1, 14>),
      RegleLue<TNetResponsableZKTAvant1402>(P::Tzq_ZKT, &VersionAvantDe<14, 0, 2>),
      RegleLue<TNetResponsableZKTAvant1500>(P::Tzq_ZKT, &VersionAvantSurDe<4, 14, 0, 99, 0>),
      RegleLue<TNetResponsableZKTAvant1600>(P::Tzq_ZKT, &VersionAvantSurDe<4, 16>),
      RegleLue<TNetResponsableZKTAvant1700>(P::Tzq_ZKT, &VersionAvantSurDe<4, 17>),
      RegleLue<TNetResponsableVLQAvant12_0_0>(P::Tzq_VELMARE, &VersionAvantSurDe<2, 12>),
  };
  return regles;
}

objectdb::TNetXi* InstancierResponsable(TNetBaseQdr& ANetBase) {
  objectdb::TNetXi* r =
      InstancierSelonRegles<TXiResponsable, TNetResponsable>(ANetBase, u"RESPONSABLE", ReglesFormatResponsable());
  EnregistrerConvertisseurVilleDepartement(r);
  AjouterTranslateurUnique(r, TConvertisseurRespAccepteEMailProf::kNom, true,
                           [] { return core::Creer<TConvertisseurRespAccepteEMailProf>(); });
  return r;
}

}  // namespace formats::shared
