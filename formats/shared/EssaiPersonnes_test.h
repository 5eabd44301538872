#pragma once
// A stored shared base over the assembled in-memory shared base, its tables
// registered through the shared registry; the people and login tables are
// named for the tests, and fake data services go in its proxy list.

#include <functional>

#include "formats/shared/EssaiFormats_test.h"
#include "formats/shared/NetBaseQdr.h"
#include "formats/shared/ServicesPersonnesEssai_test.h"
#include "model/queries/BaseXiQdr.h"
#include "core/DictionnaireExtensions.h"
#include "core/InterfacesApplication.h"
#include "objectdb/ObjetsReseau.h"

namespace formats::shared::essai {

namespace ms = model::shared;
namespace mp = model::params;

// The real in-memory shared base, assembled, with a proxy list for fake
// services and row creation under an ident; a fixture derived from it names
// the base's own tables it uses.
class TBaseXiEssaiQdr : public model::queries::TBaseXiQdr {
 public:
  TBaseXiEssaiQdr() : TBaseXiQdr(0) {
    Construire();
    Grille = FParametresGrille;
    Previsionnel = FParametresPrevisionnel;
  }
  ~TBaseXiEssaiQdr() override { SetListeProxies(nullptr); }
  // Puts a fake service in the base's proxy list.
  template <class I, class S>
  void Recenser(const TRef<S>& AService) {
    auto proxy = core::CreerRef<objectdb::TProxyServiceInvocable>(I::IID);
    proxy->SetServiceImpl(TRef<core::IInterface>(core::Interroger<I>(AService)));
    Proxies.SetProxy(I::IID, TRef<objectdb::IProxyServiceInvocable>(proxy));
    SetListeProxies(&Proxies);
  }
  // A row created under its ident, as a read would.
  template <class Xi, class Row>
  Cardinal Creer(Xi* ATable, Row ARow) {
    if (ARow.Ident > ATable->CompteurIdent()) ATable->SetCompteurIdent(ARow.Ident);
    return ATable->CreerArticle_Untyped(&ARow);
  }

  objectdb::TListeProxiesServicesInvocables Proxies;
  mp::TParametresGrille* Grille = nullptr;
  mp::TParametresPrevisionnel* Previsionnel = nullptr;
};

class TBaseXiPersonnes : public TBaseXiEssaiQdr {
 public:
  TBaseXiPersonnes() {
    Departements = FDepartement;
    Pays = FPays;
    Villes = FVille;
    Civilites = FCivilite;
    Situations = FSituation;
    Professions = FProfession;
    Authentifiants = FAuthentifiant;
    Coordonnees = FCoordonnees;
    Autorisations = FAutorisationPersonnel;
    Fonctions = FFonctionPersonnel;
    Personnels = FPersonnel;
    Responsables = FResponsable;
    Inspecteurs = FInspecteurPedagogique;
    FonctionsProf = FFonctionProf;
    Grades = FGrade;
    ModalitesAffectation = FModaliteAffectation;
    ModalitesService = FModaliteService;
    Statuts = FStatut;
    AutorisationsProf = FAutorisationProfesseur;
    RelationsProfessionSituation = FRelationProfessionSituation;
    LiensParente = FLienParente;
  }

  ms::TXiDepartement* Departements = nullptr;
  ms::TXiPays* Pays = nullptr;
  ms::TXiVille* Villes = nullptr;
  ms::TXiCivilite* Civilites = nullptr;
  ms::TXiSituation* Situations = nullptr;
  ms::TXiProfession* Professions = nullptr;
  ms::TXiAuthentifiant* Authentifiants = nullptr;
  ms::TXiCoordonnees* Coordonnees = nullptr;
  ms::TXiAutorisationPersonnel* Autorisations = nullptr;
  ms::TXiFonctionPersonnel* Fonctions = nullptr;
  ms::TXiPersonnel* Personnels = nullptr;
  ms::TXiResponsable* Responsables = nullptr;
  ms::TXiInspecteurPedagogique* Inspecteurs = nullptr;
  ms::TXiFonctionProf* FonctionsProf = nullptr;
  ms::TXiGrade* Grades = nullptr;
  ms::TXiModaliteAffectation* ModalitesAffectation = nullptr;
  ms::TXiModaliteService* ModalitesService = nullptr;
  ms::TXiStatut* Statuts = nullptr;
  ms::TXiAutorisationProfesseur* AutorisationsProf = nullptr;
  ms::TXiRelationProfessionSituation* RelationsProfessionSituation = nullptr;
  ms::TXiLienParente* LiensParente = nullptr;
};

class TNetBasePersonnes : public TNetBaseQdr {
 public:
  explicit TNetBasePersonnes(objectdb::TBaseXi& ABaseXi)
      : TNetBaseQdr(+[](objectdb::TNetBase* B) { return std::make_unique<objectdb::TNetControleBase>(B, u".vlq"); },
                    core::CreerRef<TListeFormatsEssai>()) {
    SetVersionEcriture(core::TypeVersion(12, 0, 0, 17));
    SetBaseXi(&ABaseXi);
  }
  ~TNetBasePersonnes() override { SetBaseXi(nullptr); }
  void Ouvrir(TypeProduitQuorvel AProduit, const core::TypeVersion& AVersion) {
    DeclarerVersionLue(AProduit, AVersion);
  }
  TNetXiQdr* Table(const String& ANom) { return dynamic_cast<TNetXiQdr*>(GetNetDonneeDuNom(ANom)); }

 protected:
  void DeclarerNetDonneeParametresBase() override {
    AjouterNetDonneeMF(std::unique_ptr<objectdb::TCustomNetDonnee, core::TLibereur>(
        core::Creer<TNetDonneeParametresBaseMarvix>(static_cast<objectdb::INetBaseDonnees*>(this)).release()));
  }
};

// A base of this product at the version the program writes, in memory and
// stored, over the in-memory base B.
template <class B>
struct TEssaiQdr {
  explicit TEssaiQdr(TypeProduitQuorvel AProduit = TypeProduitQuorvel::Tzq_VELMARE,
                     core::TypeVersion AVersion = core::TypeVersion(12, 0, 0, 17)) {
    Net.Ouvrir(AProduit, AVersion);
  }
  TNetXiQdr* Table(const String& ANom) { return Net.Table(ANom); }
  std::vector<uint8_t> Ecrire(const String& ANom) {
    auto f = Formateur();
    Table(ANom)->SerialiserTout(f.get(), core::TFSComplet::Format());
    return Octets(*f);
  }
  // Reads a table's section; the error tree's messages, or "" when none.
  String Lire(const String& ANom, const std::vector<uint8_t>& AOctets) {
    core::TMemoryStream flux(AOctets);
    auto f = Formateur(&flux);
    try {
      Table(ANom)->DeserialiserTout(f.get(), core::TFSComplet::Format());
    } catch (objectdb::EExceptionDeserializationNetDonnee& e) {
      return Arbre(e.GetResultat());
    } catch (objectdb::EExceptionNet& e) {
      return u"Exception : " + e.Message();
    }
    return {};
  }
  static String Arbre(const TRef<core::IResultat>& r, int profondeur = 0) {
    if (!r) return {};
    String s = String(static_cast<size_t>(profondeur) * 2, u' ') + r->GetMessage() + u"\n";
    for (const auto& f : r->Fils()) s += Arbre(f, profondeur + 1);
    return s;
  }
  static bool Contient(const String& s, const String& m) { return s.find(m) != String::npos; }

  B Base;
  TNetBasePersonnes Net{Base};
};
using TPersonnesEssai = TEssaiQdr<TBaseXiPersonnes>;

}  // namespace formats::shared::essai

namespace formats::shared::essai {

// Gathers every journal event while it is installed.
class TJournauxCaptures : public core::TObjetInterfacable, public virtual core::IJournauxEvenements {
 public:
  TJournauxCaptures() {
    core::TSingletonDictionnaireExtensions::AjouterExtension(core::IJournauxEvenements::IID,
                                                             static_cast<core::IJournauxEvenements*>(this));
  }
  void Retirer() { core::TSingletonDictionnaireExtensions::SupprimerExtension(core::IJournauxEvenements::IID); }
  void AjouterEvenement(core::StringView ASource, core::StringView APriorite, Integer, core::StringView ADetail,
                        core::StringView ATitre) override {
    Texte += String(ASource) + u"|" + String(APriorite) + u"|" + String(ADetail) + u"|" + String(ATitre) + u"\n";
  }
  std::filesystem::path NomFichierJournal(Integer) override { return {}; }
  std::string ContenuJournal(Integer) override { return {}; }
  String Texte;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<core::IJournauxEvenements>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

}  // namespace formats::shared::essai

namespace formats::shared::essai {

// A manager whose built-in labels are their translation keys after the
// last '/' (short enough for the stored labels): the tests have no
// dictionary, which would give every key the same empty text.
template <class G>
class TAuxCles : public G {
 public:
  using G::G;
  String Texte(const String& ACle) const override { return ACle.substr(ACle.rfind(u'/') + 1); }
};
template <class G, class E>
TAuxCles<G>* AttacherAuxCles(E& AEssai, const String& ANom) {
  auto g = core::CreerRef<TAuxCles<G>>(&AEssai.Base);
  AEssai.Table(ANom)->FGestionnaireArticlesInitiaux = g;
  return g.Get();
}

}  // namespace formats::shared::essai
