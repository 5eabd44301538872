#include "formats/shared/ImportCompetences.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <vector>

#include "core/Chaines.h"
#include "core/ExceptionsRTL.h"
#include "formats/shared/NetTableQdr_Competence.h"
#include "model/queries/BaseXiQdr.h"
#include "model/queries/Requetes_SousItem.h"
#include "objectdb/Transactions.h"
#include "platform/ContexteProcessus.h"
#include "platform/GardeSortie.h"
#include "platform/Fichiers.h"
#include "platform/FichiersParametres.h"
#include "platform/Texte.h"

namespace formats::shared {

namespace mc = model::contracts;
namespace ms = model::shared;
using platform::NoeudXml;

namespace {

// ---- reading the file ----

String Attr(const NoeudXml& ANoeud, const char16_t* ANom) { return ANoeud.AttributOu(ANom, u""); }

// A decimal integer (an optional sign, then digits), nullopt for any other text.
std::optional<Integer> EntierDecimal(const String& ATexte) {
  const size_t signe = !ATexte.empty() && (ATexte[0] == u'-' || ATexte[0] == u'+');
  if (ATexte.size() == signe || !std::all_of(ATexte.begin() + signe, ATexte.end(), core::TMethodesChaine::EstUnChiffre))
    return std::nullopt;
  // Digits only past the sign; from_chars takes no '+' and refuses what 32 bits cannot hold.
  const std::string ascii(ATexte.begin() + (ATexte[0] == u'+'), ATexte.end());
  Integer v = 0;
  if (std::from_chars(ascii.data(), ascii.data() + ascii.size(), v).ec != std::errc()) return std::nullopt;
  return v;
}
// "Ordre": 0 for an empty or non-numeric text.
Integer OrdreOuZero(const NoeudXml& ANoeud) { return EntierDecimal(Attr(ANoeud, u"Ordre")).value_or(0); }
// A sub-item's "Ordre" must be an integer.
Integer OrdreSousItem(const NoeudXml& ANoeud) {
  const String texte = Attr(ANoeud, u"Ordre");
  const auto v = EntierDecimal(texte);
  if (!v) throw core::EConvertError(platform::U8(u"'" + texte + u"' n'est pas une valeur entière correcte"));
  return *v;
}
bool Vrai(const NoeudXml& ANoeud, const char16_t* ANom) { return Attr(ANoeud, ANom) == u"true"; }

// The children of a framework node, which must all be elements.
std::vector<NoeudXml> EnfantsElements(const NoeudXml& AParent) {
  for (const NoeudXml& n : AParent.SelectionnerNoeuds(u"node()"))
    if (n.EstTexte() || n.Nom().empty())
      throw EReferentielCompetencesInvalide(
          platform::U8(u"Référentiel de compétences : l'élément \"" + AParent.Nom() + u"\" a un enfant qui n'est pas un élément"));
  return AParent.Enfants();
}

// ---- service results ----

// An unprotected call: a refusal ends the import.
void Exiger(const TRef<core::IResultat>& AResultat) { core::LeverSiErreur(AResultat); }
// Protected creations and changes (CreerParService, ModifierParService)
// give 0 or false on any failure.
template <class I>
I& Service(const TRef<I>& AService) {
  if (!AService) throw EReferentielCompetencesInvalide("Référentiel de compétences : service absent de la base");
  return *AService;
}
template <class I>
I& ServiceDe(TBaseXi* ABase) {
  return Service(ServiceRecense<I>(ABase));
}

template <class Xi>
Xi& TableDe(TBaseXi* ABase) {
  Xi* t = ABase ? ABase->GetTable<Xi>() : nullptr;
  if (!t) throw EReferentielCompetencesInvalide("Référentiel de compétences : table absente de la base");
  return *t;
}

// Drops the process's importer when the base it works on is destroyed: the
// base frees its transactional singletons first.
class TSentinelleImportateur : public objectdb::TObjetTransactionnel {
 public:
  explicit TSentinelleImportateur(const TBaseXi* ABase) : FBase(ABase) {}
  ~TSentinelleImportateur() override {
    if (FBase) TContexteImportCompetences::Courant().OublierBase(FBase);
  }

 protected:
  std::unique_ptr<objectdb::TObjetTransactionnel> Copie() const override {
    return std::make_unique<TSentinelleImportateur>(nullptr);
  }
  void Restaurer(const objectdb::TObjetTransactionnel&) override {}

 private:
  const TBaseXi* FBase;
};

void SurveillerBase(TBaseXi* ABase) {
  if (!ABase) return;
  auto& objets = ABase->ObjetsTransactionnels();
  if (!objets.Trouver(typeid(TSentinelleImportateur)))
    objets.Ajouter(typeid(TSentinelleImportateur), std::make_unique<TSentinelleImportateur>(ABase));
}

}  // namespace

// ---- the context ----

TContexteImportCompetences& TContexteImportCompetences::Courant() {
  // Never destroyed: a base that outlives it at the program's end still
  // drops its importer here.
  static TContexteImportCompetences* const contexte = new TContexteImportCompetences;
  static const platform::EnregistrementEtat enregistrement("formats.shared.ContexteImportCompetences",
                                                           [] { contexte->Reinitialiser(); });
  return *contexte;
}

std::filesystem::path TContexteImportCompetences::NomFichier() const {
  const std::filesystem::path racine = Repertoire.empty() ? platform::RepertoireExecutable() : Repertoire;
  return platform::CheminSousRacine(racine, std::u16string_view(kNomFichierReferentielCompetences))
      .value_or(racine / "competences.xml");
}

void TContexteImportCompetences::SetImportateur(std::unique_ptr<TImportateurCompetences, core::TLibereur> AImportateur) {
  FImportateur = std::move(AImportateur);
  if (FImportateur) SurveillerBase(FImportateur->BaseSco());
}

void TContexteImportCompetences::OublierBase(const TBaseXi* ABaseXi) {
  if (FImportateur && FImportateur->BaseSco() == ABaseXi) FImportateur.reset();
}

void TContexteImportCompetences::Reinitialiser() {
  FImportateur.reset();
  Repertoire.clear();
}

TImportateurCompetences& GetImportateurCompetence(TBaseXi* ABaseXiSco, bool AOlderOrdreWins) {
  TContexteImportCompetences& contexte = TContexteImportCompetences::Courant();
  if (!contexte.Importateur() || contexte.Importateur()->BaseSco() != ABaseXiSco) {
    contexte.SetImportateur(nullptr);
    contexte.SetImportateur(core::Creer<TImportateurCompetences>(ABaseXiSco, AOlderOrdreWins, contexte.NomFichier()));
  }
  TImportateurCompetences& importateur = *contexte.Importateur();
  importateur.SetOlderOrdreWins(AOlderOrdreWins);
  return importateur;
}

void ImporterPaliersDuReferentiel(TBaseXi* ABaseXiSco) { GetImportateurCompetence(ABaseXiSco, false).ImportPaliers(); }

void RechargerSousItemsDepuisXML(TBaseXi* ABaseXiSco) {
  auto& piliers = TableDe<TXiPilierDeCompetence>(ABaseXiSco);
  const String code = piliers.Get(piliers.GetNumeroB2I()).Code;
  GetImportateurCompetence(ABaseXiSco, false).Import(code, TNiveauImport::niSousItem);
}

// ---- the importer ----

TImportateurCompetences::TImportateurCompetences(TBaseXi* ABaseSco, bool AOlderOrdreWins,
                                                 const std::filesystem::path& ANomFichier)
    : core::TObjetInterfacable(false), FOlderOrdreWins(AOlderOrdreWins), FBaseSco(ABaseSco) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(ANomFichier, ec)) throw EFichierReferentielIntrouvable(ANomFichier.string());
  const platform::ResultatXml r = FDocCompetences.ChargerFichier(ANomFichier);
  if (!r.Ok) throw EReferentielCompetencesInvalide(ANomFichier.string() + " : " + r.Message);
}

bool TImportateurCompetences::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<core::IConvertisseurPostLecture>(this, AIID, AObjet) ||
         core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

void TImportateurCompetences::ViderListes() {
  for (auto* liste : {&FListePilierMod, &FListeRelPalPilMod, &FListeElePilMod, &FListeCompMod, &FListeSousItemMod})
    liste->Vider();
}

void TImportateurCompetences::VerifierStructure() const {
  for (const NoeudXml& pilier : FDocCompetences.Racine().SelectionnerNoeuds(u"//PilierDeCompetence"))
    for (const NoeudXml& lien : EnfantsElements(pilier))
      for (const NoeudXml& element : EnfantsElements(lien))
        for (const NoeudXml& competence : EnfantsElements(element)) (void)competence;
}

void TImportateurCompetences::ImportPaliers() {
  FListePalierMod.Vider();
  auto& paliers = TableDe<TXiPalier>(FBaseSco);
  auto& service = ServiceDe<mc::IServicePalier>(FBaseSco);
  for (const NoeudXml& noeud : FDocCompetences.Racine().SelectionnerNoeuds(u"//Palier")) {
    const String code = Attr(noeud, u"IDPalier");
    Cardinal n = paliers.NumeroArticleDeCode(code);
    if (n != 0 && paliers.Get(n).DepuisXML && !FImportSocleComm) continue;
    const TypePalier p{.Libelle = Attr(noeud, u"Libelle"),
                       .Code = code,
                       .Ordre = OrdreOuZero(noeud),
                       .EquivalenceCadreEuropeen = Attr(noeud, u"EquivalenceCadreEuropeen"),
                       .DepuisXML = FImportSocleComm};
    if (n != 0)
      Exiger(service.Modifier(n, CommeArticleContrat<mc::TypePalier>(p)));
    else
      Exiger(service.CreerSurModele(CommeArticleContrat<mc::TypePalier>(p), n));
    FListePalierMod.Ajouter(n);
  }
  // The elements of bases that had no stages live at the college stage.
  auto* elements = FBaseSco->GetTable<TXiElementPilierDeCompetence>();
  if (!elements) return;
  std::map<Cardinal, Cardinal> sansPalier;  // by ident
  for (Cardinal e : *elements)
    if (elements->Get(e).NumeroPalier == 0) sansPalier.emplace(elements->Get(e).Ident, e);
  if (sansPalier.empty()) return;
  auto& serviceElements = ServiceDe<mc::IServiceElementPilierDeCompetence>(FBaseSco);
  const Cardinal college = paliers.GetNumeroPalierCollege();
  for (const auto& [ident, e] : sansPalier) Exiger(serviceElements.ModifierPalier(e, college));
}

Integer TImportateurCompetences::ImportSocleComm(TNiveauImport ANiveau, bool ASupprimerNonMod) {
  VerifierStructure();
  FImportSocleComm = true;
  const platform::GardeSortie fin([this] { FImportSocleComm = false; });
  ViderListes();
  ImportPaliers();
  const Integer nombre = ImporterPiliers(ANiveau, nullptr);
  if (ASupprimerNonMod) SupprimerNonModifiee();
  return nombre;
}

void TImportateurCompetences::Import(const String& ACodePilier, TNiveauImport ANiveau) {
  VerifierStructure();
  ViderListes();
  ImporterPiliers(ANiveau, ACodePilier.empty() ? nullptr : &ACodePilier);
}

Integer TImportateurCompetences::ImporterPiliers(TNiveauImport ANiveau, const String* AFiltre) {
  auto& piliers = TableDe<TXiPilierDeCompetence>(FBaseSco);
  auto& paliers = TableDe<TXiPalier>(FBaseSco);
  auto& relations = TableDe<TXiRelationPalierPilierDeCompetence>(FBaseSco);
  const auto servicePiliers = ServiceRecense<mc::IServicePilierDeCompetence>(FBaseSco);
  const auto serviceRelations = ServiceRecense<mc::IServiceRelationPalierPilierDeCompetence>(FBaseSco);
  const std::vector<NoeudXml> noeuds = FDocCompetences.Racine().SelectionnerNoeuds(u"//PilierDeCompetence");
  Integer prochain = -1;
  for (Cardinal p : piliers) prochain = std::max(prochain, piliers.Get(p).Ordre);
  ++prochain;
  for (const NoeudXml& noeud : noeuds) {
    const String code = Attr(noeud, u"Code");
    if (AFiltre && code != *AFiltre) continue;
    Cardinal p = piliers.GetNumeroParCode(code, true);
    if (p == 0) {
      p = CreerParService(servicePiliers, [&](auto& s, Cardinal& n) {
        return s.Creer(Attr(noeud, u"Libelle"), Attr(noeud, u"LibelleCourt"), code, OrdreOuZero(noeud),
                       static_cast<mc::TypeOrigineCreationPilier>(ms::OrigineCreationPilierDeCode(code)), true, n);
      });
    } else if (!piliers.Get(p).DepuisXML || FImportSocleComm) {
      auto& s = Service(servicePiliers);
      Exiger(s.ModifierCode(p, code));
      Exiger(s.ModifierLibelle(p, Attr(noeud, u"Libelle")));
      Exiger(s.ModifierLibelleCourt(p, Attr(noeud, u"LibelleCourt")));
      Integer ordre = OrdreOuZero(noeud);
      if (const Cardinal occupant = piliers.NumeroArticleDOrdre(ordre)) {
        ++prochain;
        if (FOlderOrdreWins)
          ordre = prochain;
        else
          ModifierParService(servicePiliers, [&](auto& m) { return m.ModifierOrdre(occupant, prochain); });
      }
      Exiger(s.ModifierOrdre(p, ordre));
    }
    FListePilierMod.Ajouter(p);
    const bool referenceBO = code != u"P8";
    for (const NoeudXml& lienXml : EnfantsElements(noeud)) {
      const Cardinal s = paliers.NumeroArticleDeCode(Attr(lienXml, u"IDPalier"));
      Cardinal l = relations.NumeroArticleDePalierEtPilierDeCompetence(s, p);
      if (l == 0)
        Exiger(Service(serviceRelations)
                   .Creer(s, p, Vrai(lienXml, u"LectureSeule"), false, false, Attr(lienXml, u"ReferenceBO"), true, l));
      FListeRelPalPilMod.Ajouter(l);
      if (p != 0 && s != 0 && ANiveau >= TNiveauImport::niElePil)
        ImporterElements(lienXml, p, s, l, ANiveau, referenceBO);
    }
  }
  return static_cast<Integer>(noeuds.size());
}

void TImportateurCompetences::ImporterElements(const NoeudXml& ALien, Cardinal APilier, Cardinal APalier,
                                               Cardinal ARelation, TNiveauImport ANiveau, bool AReferenceBO) {
  auto& elements = TableDe<TXiElementPilierDeCompetence>(FBaseSco);
  const auto service = ServiceRecense<mc::IServiceElementPilierDeCompetence>(FBaseSco);
  for (const NoeudXml& noeud : EnfantsElements(ALien)) {
    const Integer ordre = OrdreOuZero(noeud);
    Cardinal e = elements.NumeroArticleDePilierPalierEtOrdre(APilier, APalier, ordre);
    if (e == 0) {
      TypeElementPilierDeCompetence article;
      elements.InitialiserArticle(article);
      article.CodeReference = Attr(noeud, u"CodeReference");
      article.Ordre = ordre;
      article.Libelle = Attr(noeud, u"Libelle");
      article.NumeroPilierDeCompetence = APilier;
      article.NumeroPalier = APalier;
      article.DepuisXML = false;
      e = CreerParService(service, [&](auto& s, Cardinal& n) {
        return s.CreerSurModele(CommeArticleContrat<mc::TypeElementPilierDeCompetence>(article), n);
      });
    } else if (!elements.Get(e).DepuisXML || FImportSocleComm) {
      Exiger(Service(service).ModifierLibelle(e, Attr(noeud, u"Libelle")));
    }
    FListeElePilMod.Ajouter(e);
    if (ANiveau >= TNiveauImport::niCompetence) ImporterCompetences(noeud, AReferenceBO, ANiveau, ARelation, e);
  }
}

void TImportateurCompetences::ImporterCompetences(const NoeudXml& AElementXml, bool AReferenceBO,
                                                  TNiveauImport ANiveau, Cardinal ARelation, Cardinal AElement) {
  auto& competences = TableDe<TXiCompetence>(FBaseSco);
  const auto service = ServiceRecense<mc::IServiceCompetence>(FBaseSco);
  Integer prochain = -1;
  for (Cardinal c : competences)
    if (competences.Get(c).NumeroElementPilierDeCompetence == AElement)
      prochain = std::max(prochain, competences.Get(c).Ordre);
  ++prochain;
  const auto remplir = [&](const NoeudXml& ANoeud, TypeCompetence& A) {
    A.NumeroElementPilierDeCompetence = AElement;
    A.Ordre = OrdreOuZero(ANoeud);
    A.CodeReference = Attr(ANoeud, u"CodeReference");
    A.Libelle = Attr(ANoeud, u"LibelleEtendu");
    A.IdCompetence = Attr(ANoeud, u"ID");
  };
  // The competence of the element that holds the record's order moves to
  // the next free order, or the record takes it when older orders win.
  const auto collision = [&](TypeCompetence& A) {
    const Cardinal occupant = competences.NumeroArticleDElementPilierDeCompetenceEtOrdre(AElement, A.Ordre);
    if (occupant == 0) return;
    const Integer libre = prochain++;
    if (FOlderOrdreWins) {
      A.Ordre = prochain;
      return;
    }
    TypeCompetence deplace = competences.Get(occupant);
    deplace.Ordre = libre;
    ModifierParService(service, [&](auto& s) {
      return s.ModifierSurModele(occupant, CommeArticleContrat<mc::TypeCompetence>(deplace));
    });
  };
  for (const NoeudXml& noeud : EnfantsElements(AElementXml)) {
    Cardinal c = competences.NumeroArticleDIdCompetence(Attr(noeud, u"ID"));
    if (c == 0) {
      TypeCompetence article;
      competences.InitialiserArticle(article);
      remplir(noeud, article);
      collision(article);
      c = CreerParService(service, [&](auto& s, Cardinal& n) {
        return s.CreerSurModele(CommeArticleContrat<mc::TypeCompetence>(article), n);
      });
    } else if (!competences.Get(c).DepuisXML || FImportSocleComm) {
      const TypeCompetence stocke = competences.Get(c);
      TypeCompetence article = stocke;
      remplir(noeud, article);
      if (!(article == stocke)) {
        collision(article);
        if (!ModifierParService(service, [&](auto& s) {
              return s.ModifierSurModele(c, CommeArticleContrat<mc::TypeCompetence>(article));
            }))
          c = 0;
      }
    }
    if (c != 0 && ANiveau == TNiveauImport::niSousItem) {
      FListeCompMod.Ajouter(c);
      if (!noeud.SelectionnerNoeuds(u".//SousItem").empty()) {
        Exiger(
            ServiceDe<mc::IServiceRelationPalierPilierDeCompetence>(FBaseSco).ModifierAvecSousItems(ARelation, true));
        ImporterSousItems(noeud, c, AReferenceBO);
      }
    }
  }
}

void TImportateurCompetences::ImporterSousItems(const NoeudXml& ACompetenceXml, Cardinal ACompetence,
                                                bool AReferenceBO) {
  auto& sousItems = TableDe<TXiSousItem>(FBaseSco);
  auto& competences = TableDe<TXiCompetence>(FBaseSco);
  auto& elements = TableDe<TXiElementPilierDeCompetence>(FBaseSco);
  auto& piliers = TableDe<TXiPilierDeCompetence>(FBaseSco);
  const auto service = ServiceRecense<mc::IServiceSousItem>(FBaseSco);
  const Cardinal pilier =
      elements.Get(competences.Get(ACompetence).NumeroElementPilierDeCompetence).NumeroPilierDeCompetence;
  const bool b2i = pilier != 0 && pilier == piliers.GetNumeroB2I();
  auto* requetes = dynamic_cast<model::queries::TBaseXiQdr*>(FBaseSco);
  for (const NoeudXml& noeud : ACompetenceXml.SelectionnerNoeuds(u".//SousItem")) {
    TypeSousItem article;  // no teacher nor staff member, not from the file
    article.NumeroCompetence = ACompetence;
    article.Libelle = Attr(noeud, u"Libelle");
    if (const auto code = noeud.Attribut(u"Code"))
      article.Code = *code;
    else if (b2i && requetes && requetes->RequetessousItem())
      article.Code = requetes->RequetessousItem()->GetCodeUnique(pilier);
    article.EstReferenceParBO = AReferenceBO;
    article.Ordre = OrdreSousItem(noeud);
    article.Optionnel = Vrai(noeud, u"Optionnel");
    article.IdSousItem = Attr(noeud, u"ID");
    const Cardinal existant = sousItems.NumeroArticleDeCompetenceEtOrdre(ACompetence, article.Ordre);
    AppelProtege([&]() -> Cardinal {
      Cardinal t = existant;
      if (t == 0) {
        Exiger(Service(service).CreerSurModele(CommeArticleContrat<mc::TypeSousItem>(article), t));
      } else if (!sousItems.Get(t).DepuisXML || FImportSocleComm) {
        // A sub-item the file gives no code keeps its own: a code drawn
        // again would be the same for every such sub-item of this run, the
        // second change would be refused, and the row deleted as not met.
        TypeSousItem change = article;
        if (!noeud.Attribut(u"Code")) change.Code = sousItems.Get(t).Code;
        Exiger(Service(service).Modifier(t, CommeArticleContrat<mc::TypeSousItem>(change)));
      }
      FListeSousItemMod.Ajouter(t);
      return t;
    });
  }
}

void TImportateurCompetences::SupprimerNonModifiee() {
  auto& relations = TableDe<TXiRelationPalierPilierDeCompetence>(FBaseSco);
  auto& elements = TableDe<TXiElementPilierDeCompetence>(FBaseSco);
  auto& competences = TableDe<TXiCompetence>(FBaseSco);
  auto& sousItems = TableDe<TXiSousItem>(FBaseSco);
  const auto utilises = [&](Cardinal TypeRelationPalierPilierDeCompetence::*AChamp, Cardinal ANumero) {
    for (Cardinal l : relations)
      if (relations.Get(l).*AChamp == ANumero) return true;
    return false;
  };
  if (FImportSocleComm) {
    auto& paliers = TableDe<TXiPalier>(FBaseSco);
    auto& piliers = TableDe<TXiPilierDeCompetence>(FBaseSco);
    std::vector<Cardinal> liens;
    for (Cardinal l : relations) {
      const auto& r = relations.Get(l);
      if (r.LectureSeule && r.DepuisXML && !FListeRelPalPilMod.Contient(l)) liens.push_back(l);
    }
    for (Cardinal l : liens) Exiger(ServiceDe<mc::IServiceRelationPalierPilierDeCompetence>(FBaseSco).Supprimer(l));
    std::vector<Cardinal> etapes;
    for (Cardinal s : paliers)
      if (!FListePalierMod.Contient(s) && !utilises(&TypeRelationPalierPilierDeCompetence::NumeroPalier, s))
        etapes.push_back(s);
    for (Cardinal s : etapes) Exiger(ServiceDe<mc::IServicePalier>(FBaseSco).Supprimer(s));
    std::vector<Cardinal> colonnes;
    for (Cardinal p : piliers)
      if (!FListePilierMod.Contient(p) && !utilises(&TypeRelationPalierPilierDeCompetence::NumeroPilierDeCompetence, p))
        colonnes.push_back(p);
    for (Cardinal p : colonnes) Exiger(ServiceDe<mc::IServicePilierDeCompetence>(FBaseSco).Supprimer(p));
  }
  for (Cardinal l : FListeRelPalPilMod) {
    if (l == 0 || !relations.Existe(l)) continue;
    const auto lien = relations.Get(l);
    std::vector<std::pair<Integer, Cardinal>> duLien;
    for (Cardinal e : elements) {
      const auto& el = elements.Get(e);
      if (el.NumeroPilierDeCompetence == lien.NumeroPilierDeCompetence && el.NumeroPalier == lien.NumeroPalier)
        duLien.emplace_back(el.Ordre, e);
    }
    std::sort(duLien.begin(), duLien.end());
    for (const auto& [ordre, e] : duLien) {
      if (!FListeElePilMod.Contient(e)) {
        Exiger(ServiceDe<mc::IServiceElementPilierDeCompetence>(FBaseSco).Supprimer(e));
        continue;
      }
      std::vector<Cardinal> aSupprimer, gardees;
      for (Cardinal c : competences)
        if (competences.Get(c).NumeroElementPilierDeCompetence == e)
          (FListeCompMod.Contient(c) ? gardees : aSupprimer).push_back(c);
      for (Cardinal c : aSupprimer) Exiger(ServiceDe<mc::IServiceCompetence>(FBaseSco).Supprimer(c));
      std::vector<Cardinal> items;
      for (Cardinal t : sousItems) {
        const Cardinal c = sousItems.Get(t).NumeroCompetence;
        if (std::find(gardees.begin(), gardees.end(), c) != gardees.end() && !FListeSousItemMod.Contient(t))
          items.push_back(t);
      }
      for (Cardinal t : items) Exiger(ServiceDe<mc::IServiceSousItem>(FBaseSco).Supprimer(t));
    }
  }
}

}  // namespace formats::shared
