#pragma once
// A stored shared base holding the teachers and the tables they point to,
// for the teachers' tests, fuzz target and benchmark: the in-memory tables
// wired as the school base wires them, the five parameter sets, and a
// TNetBaseQdr whose product, version and edition a test sets. Referenced
// rows are made by Remplir, one of each kind, so that every reference of a
// teacher can name a row.
#include "formats/shared/EssaiFormats_test.h"
#include "formats/shared/NetBaseQdr.h"
#include "formats/shared/NetXiQdr_Professeur.h"
#include "model/queries/BaseXiQdr.h"

namespace formats::shared::essai {

namespace ms = model::shared;
namespace mp = model::params;

// The real in-memory shared base; the tables of these tests named.
class TBaseXiProfesseurs : public model::queries::TBaseXiQdr {
 public:
  TBaseXiProfesseurs() : TBaseXiQdr(0) {
    Construire();
    Grille = FParametresGrille;
    Annee = FParametresAnnee;
    Previsionnel = FParametresPrevisionnel;
    Contact = FParametresContact;
    Ressources = FParametresRessources;
    FonctionsProf = FFonctionProf;
    Pilier = FPilierDeCompetence;
    Departements = FDepartement;
    Pays = FPays;
    Villes = FVille;
    DisciplinesGEP = FDisciplineGEP;
    Civilites = FCivilite;
    Coordonnees = FCoordonnees;
    Authentifiants = FAuthentifiant;
    Zones = FZone;
    Genres = FGenreEtablissement;
    Etablissements = FEtablissement;
    Disciplines = FDiscipline;
    Contraintes = FContraintesProfesseur;
    Inspecteurs = FInspecteurPedagogique;
    Grades = FGrade;
    Statuts = FStatut;
    ModalitesAffectation = FModaliteAffectation;
    Metas = FMetaMatiere;
    Autorisations = FAutorisationProfesseur;
    ModalitesService = FModaliteService;
    Natures = FNatureSupport;
    Matieres = FMatiere;
    Professeurs = FProfesseur;
    Ressources->Initialiser();
  }

  // One row of each referenced kind, and the subjects' empty row.
  void Remplir() {
    ms::TypeStatut s;
    s.Libelle = u"Titulaire";
    Statut = Creer(Statuts, s);
    MatiereVide = Creer(Matieres, ms::TypeMatiere{});
    Matieres->SetNumeroArticleVide(MatiereVide);
    ms::TypeMatiere m;
    m.Libelle = u"Histoire";
    Matiere = Creer(Matieres, m);
    ms::TypeAutorisationProfesseur a;
    a.Libelle = u"Profil 1";
    Autorisation = Creer(Autorisations, a);
    const char16_t* logins[] = {u"durand", u"durand.ent", u"durand.ed", u"durand.cas"};
    for (int i = 0; i < 4; ++i) {
      ms::TypeAuthentifiant l;
      Authentifiants->InitialiserArticle(l);
      l.Login = core::ChaineVersLoginCrypte(logins[i]);
      l.MotDePasse = core::ChaineVersMotDePasseCrypte(u"Secret-42");
      Logins[i] = Creer(Authentifiants, l);
    }
    Contrainte = Creer(Contraintes, ms::TypeContraintesProfesseur{});
    ms::TypeCivilite c;
    c.Nom = u"M.";
    Civilite = Creer(Civilites, c);
  }
  // A teacher naming every referenced row.
  ms::TypeProfesseur Professeur(const String& ANom, const String& APrenom) const {
    ms::TypeProfesseur p;
    Professeurs->InitialiserArticle(p);
    p.Nom = ANom;
    p.Prenom = APrenom;
    p.NumeroStatut = Statut;
    p.NumeroMatierePref = Matiere;
    p.NumeroAutorisation = Autorisation;
    p.NumeroContraintes = Contrainte;
    p.NumeroAuthentifiant = Logins[0];
    p.NumeroAuthentifiantENT = Logins[1];
    p.NumeroAuthentifiantBrisquet = Logins[2];
    p.NumeroAuthentifiantCAS = Logins[3];
    p.NumeroCivilite = Civilite;
    return p;
  }

  // Created locally with the table's next ident.
  template <class T, class R>
  static Cardinal Creer(T* ATable, R ALigne) {
    if (ALigne.Ident == 0) {
      ALigne.Ident = ATable->CompteurIdent() + 1;
      ATable->SetCompteurIdent(ALigne.Ident);
    }
    return ATable->CreerCS(ALigne);
  }
  mp::TParametresGrille* Grille = nullptr;
  mp::TParametresAnnee* Annee = nullptr;
  mp::TParametresPrevisionnel* Previsionnel = nullptr;
  mp::TParametresContact* Contact = nullptr;
  mp::TParametresRessources* Ressources = nullptr;
  ms::TXiFonctionProf* FonctionsProf = nullptr;
  ms::TXiPilierDeCompetence* Pilier = nullptr;
  ms::TXiDepartement* Departements = nullptr;
  ms::TXiPays* Pays = nullptr;
  ms::TXiVille* Villes = nullptr;
  ms::TXiDisciplineGEP* DisciplinesGEP = nullptr;
  ms::TXiCivilite* Civilites = nullptr;
  ms::TXiCoordonnees* Coordonnees = nullptr;
  ms::TXiAuthentifiant* Authentifiants = nullptr;
  ms::TXiZone* Zones = nullptr;
  ms::TXiGenreEtablissement* Genres = nullptr;
  ms::TXiEtablissement* Etablissements = nullptr;
  ms::TXiDiscipline* Disciplines = nullptr;
  ms::TXiContraintesProfesseur* Contraintes = nullptr;
  ms::TXiInspecteurPedagogique* Inspecteurs = nullptr;
  ms::TXiGrade* Grades = nullptr;
  ms::TXiStatut* Statuts = nullptr;
  ms::TXiModaliteAffectation* ModalitesAffectation = nullptr;
  ms::TXiMetaMatiere* Metas = nullptr;
  ms::TXiAutorisationProfesseur* Autorisations = nullptr;
  ms::TXiModaliteService* ModalitesService = nullptr;
  ms::TXiNatureSupport* Natures = nullptr;
  ms::TXiMatiere* Matieres = nullptr;
  ms::TXiProfesseur* Professeurs = nullptr;
  Cardinal Statut = 0, MatiereVide = 0, Matiere = 0, Autorisation = 0, Contrainte = 0, Civilite = 0;
  Cardinal Logins[4] = {};
};

// The stored shared base; a teacher-edition one offers INetBaseBrisquet.
class TNetBaseProfesseurs : public TNetBaseQdr, public virtual INetBaseBrisquet {
 public:
  explicit TNetBaseProfesseurs(objectdb::TBaseXi& ABaseXi)
      : TNetBaseQdr(+[](objectdb::TNetBase* B) { return std::make_unique<objectdb::TNetControleBase>(B, u".vlq"); },
                    core::CreerRef<TListeFormatsEssai>()) {
    SetVersionEcriture(core::TypeVersion(12, 0, 0, 17));
    SetBaseXi(&ABaseXi);
  }
  ~TNetBaseProfesseurs() override { SetBaseXi(nullptr); }
  void Ouvrir(TypeProduitQuorvel AProduit, const core::TypeVersion& AVersion, bool ABrisquet = false) {
    Brisquet = ABrisquet;
    DeclarerVersionLue(AProduit, AVersion);
  }
  TNetXiQdr* Professeurs() { return dynamic_cast<TNetXiQdr*>(GetNetDonneeDuNom(u"PROFESSEUR")); }
  bool Brisquet = false;

 protected:
  void DeclarerNetDonneeParametresBase() override {
    AjouterNetDonneeMF(std::unique_ptr<objectdb::TCustomNetDonnee, core::TLibereur>(
        core::Creer<TNetDonneeParametresBaseMarvix>(static_cast<objectdb::INetBaseDonnees*>(this)).release()));
  }
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    if (Brisquet && Offrir<INetBaseBrisquet>(this, AIID, AObjet)) return true;
    return TNetBaseQdr::GetInterfacePropre(AIID, AObjet);
  }
};

}  // namespace formats::shared::essai
