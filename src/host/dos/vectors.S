// Interrupt handlers. DS is unknown when they run, so everything they touch sits here in
// the code segment. The C++ entry points follow the compiler's 32-bit call convention.
    .code16
    .section .text.dos_vectors, "ax"

installed_break:    .byte 0
installed_critical: .byte 0
break_recorded:     .byte 0
critical_pending:   .byte 0
critical_code:      .byte 0
    .p2align 1
saved_1b: .long 0
saved_23: .long 0
saved_24: .long 0

// Ctrl-Break (int 1Bh from the keyboard BIOS) and Ctrl-C (int 23h from DOS) are only
// recorded: the console acts on them after its next write, not in the middle of one.
break_handler:
    movb $1, %cs:break_recorded
    iret

// Fail the call at once instead of asking the user; the program reports the device error.
critical_handler:
    push %ax
    mov %di, %ax
    movb %al, %cs:critical_code
    movb $1, %cs:critical_pending
    pop %ax
    movb $3, %al
    iret

// AL = vector, CS:SI = the vector saved before.
restore:
    push %ds
    lds %cs:(%si), %dx
    mov $0x25, %ah
    int $0x21
    pop %ds
    ret

    .globl DosInstallCriticalErrorHandler
DosInstallCriticalErrorHandler:
    pushl %ebx
    pushl %esi
    mov $0x24, %al
    mov $critical_handler, %dx
    mov $saved_24, %si
    call dos_save_and_set_vector
    movb $1, %cs:installed_critical
    popl %esi
    popl %ebx
    retl

    .globl DosInstallBreakHandlers
DosInstallBreakHandlers:
    pushl %ebx
    pushl %esi
    mov $0x1b, %al
    mov $break_handler, %dx
    mov $saved_1b, %si
    call dos_save_and_set_vector
    mov $0x23, %al
    mov $break_handler, %dx
    mov $saved_23, %si
    call dos_save_and_set_vector
    movb $1, %cs:installed_break
    popl %esi
    popl %ebx
    retl

    .globl DosRestoreVectors
DosRestoreVectors:
    pushl %esi
    cmpb $0, %cs:installed_break
    je 1f
    mov $0x1b, %al
    mov $saved_1b, %si
    call restore
    mov $0x23, %al
    mov $saved_23, %si
    call restore
    movb $0, %cs:installed_break
1:  cmpb $0, %cs:installed_critical
    je 2f
    mov $0x24, %al
    mov $saved_24, %si
    call restore
    movb $0, %cs:installed_critical
2:  popl %esi
    retl

    .globl DosBreakRecorded
DosBreakRecorded:
    movzbl %cs:break_recorded, %eax
    retl

    .globl DosTakeCriticalError
DosTakeCriticalError:
    mov $0xffff, %eax
    cmpb $0, %cs:critical_pending
    je 1f
    movzbl %cs:critical_code, %eax
    movb $0, %cs:critical_pending
1:  retl
