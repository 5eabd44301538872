#include "core/Allocateurs.h"

#include <cstdlib>
#include <cstring>

namespace core {

void* AllouerMemoireZero(size_t ATaille) {
  if (ATaille == 0) return nullptr;
  void* p = std::calloc(1, ATaille);
  if (!p) throw std::bad_alloc();
  return p;
}

void LibererMemoire(void*& APointeur) {
  std::free(APointeur);
  APointeur = nullptr;
}

namespace {
constexpr size_t kAlignement = alignof(std::max_align_t);
constexpr size_t Arrondir(size_t n) { return (n + kAlignement - 1) / kAlignement * kAlignement; }
}  // namespace

TAllocateurParBloc::TAllocateurParBloc(Integer ATailleElement, Integer ANbElementsPremierBloc)
    : FTailleBloc(ATailleElement),
      FNbElementsProchaineAlloc(ANbElementsPremierBloc > 0 ? ANbElementsPremierBloc : 1),
      FNbElementsPremierBloc(FNbElementsProchaineAlloc) {}

TAllocateurParBloc::~TAllocateurParBloc() { LibererBlocs(); }

size_t TAllocateurParBloc::Pas() const {
  const size_t taille = static_cast<size_t>(FTailleBloc < 0 ? 0 : FTailleBloc);
  return Arrondir(taille < sizeof(void*) ? sizeof(void*) : taille);
}

void* TAllocateurParBloc::Allouer() {
  void* slot;
  if (FAddrRecyclage) {
    slot = FAddrRecyclage;
    std::memcpy(&FAddrRecyclage, slot, sizeof(void*));
  } else {
    if (FNbElemsAvantNouvelleAlloc == 0) {
      const Integer n = FNbElementsProchaineAlloc;
      const size_t entete = Arrondir(sizeof(TypeBlocMemoire));
      auto* brut = static_cast<std::byte*>(std::malloc(entete + Pas() * static_cast<size_t>(n)));
      if (!brut) throw std::bad_alloc();
      auto* bloc = reinterpret_cast<TypeBlocMemoire*>(brut);
      bloc->Adresse = brut + entete;
      bloc->NbElems = n;
      bloc->BlocPrecedent = FDernierBloc;
      FDernierBloc = bloc;
      FAddrElementLibre = bloc->Adresse;
      FNbElemsAvantNouvelleAlloc = n;
      FNbElementsProchaineAlloc = n + n / 2 + 1;
    }
    slot = FAddrElementLibre;
    FAddrElementLibre += Pas();
    --FNbElemsAvantNouvelleAlloc;
  }
  ++FNbElemsAlloues;
  if (FOffsetOwner > 0) ProprietaireDe(slot) = this;
  return slot;
}

void TAllocateurParBloc::Liberer(void* AElement) {
  if (!AElement) return;
  if (FOffsetOwner > 0) ProprietaireDe(AElement) = nullptr;
  std::memcpy(AElement, &FAddrRecyclage, sizeof(void*));
  FAddrRecyclage = AElement;
  --FNbElemsAlloues;
}

Integer TAllocateurParBloc::ReserverEspace(Integer ANbOctets) {
  const Integer ancienne = FTailleBloc;
  FTailleBloc += ANbOctets;
  return ancienne;
}

void TAllocateurParBloc::LibererBlocs() {
  Integer plusAncien = FNbElementsPremierBloc;
  while (FDernierBloc) {
    TypeBlocMemoire* precedent = FDernierBloc->BlocPrecedent;
    plusAncien = FDernierBloc->NbElems;
    std::free(FDernierBloc);
    FDernierBloc = precedent;
  }
  FAddrRecyclage = nullptr;
  FAddrElementLibre = nullptr;
  FNbElemsAvantNouvelleAlloc = 0;
  FNbElemsAlloues = 0;
  FNbElementsProchaineAlloc = plusAncien;
}

std::vector<Integer> TAllocateurParBloc::TaillesDesBlocs() const {
  std::vector<Integer> tailles;
  for (TypeBlocMemoire* b = FDernierBloc; b; b = b->BlocPrecedent) tailles.push_back(b->NbElems);
  return tailles;
}

}  // namespace core
